#pragma once
// The product registration (CadProdutos.cpp) as the rest of the system opens it.
class TComponent;

// Opens the product registration on the product of that key (0: the default
// record) and answers the key the user returned: the product's, or with
// RetornaGrade the current grid item's; 0 when none. The store's setting
// TipoTelaProduto "R" or "E" hands the call, with the same values, to the
// reduced or the counter-sale screen.
int AbreCadProdutos(TComponent* Dono, int Chave, bool RetornaGrade);
