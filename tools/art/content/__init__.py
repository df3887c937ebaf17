"""What the generator draws, one module per part of the game."""
