namespace tocalune {}
