#pragma once
// The product code rules of the screens where a product code is typed: the
// company's code mask, the next free code of a family, the code already
// used, the barcode built from the code's levels and the family list.
#include <functional>
#include <string>

class IAppServer;
class TComponent;
class TField;
class TKvClientDataSet;
class TKvCustomEditChar;

struct TMascaraCodigoProduto {
  // The code edit's picture.
  std::string Mascara;
  // The mask's levels; 0 for the flat default mask.
  int Niveis = 0;
  // The last level may be shorter.
  bool TamanhoVariavel = false;
  // F3 gives the automatic code (one level of variable size).
  bool CodigoAutomatico() const { return Niveis == 1 && TamanhoVariavel; }
};

// The three code services (dspProximoCodigoProduto, dspPaiCodigoProduto,
// dspConfigCodigoBarra) on the product module behind Modulo, the company
// given on opening; the previous-level check asks about the code Codigo answers.
void LigaServicosCodigoProduto(IAppServer& Modulo, TKvClientDataSet& Proximo, TKvClientDataSet& Pai,
                               TKvClientDataSet& Niveis, std::function<std::string()> Codigo);

// The code edit's hint, naming F3 when it gives the automatic code.
std::string DicaCodigoProduto(const TMascaraCodigoProduto& Mascara);

// The company's mask (CarregaMascaraProduto) with its levels.
TMascaraCodigoProduto LeMascaraCodigoProduto();

// The next free code of the family typed, asked of dspProximoCodigoProduto
// when the mask calls for it; empty when it does not or none is answered.
std::string ProximoCodigoDaFamilia(const TMascaraCodigoProduto& Mascara, TKvClientDataSet& Proximo,
                                   const std::string& Digitado);

// A product of the company or its group other than Pk with the code.
bool CodigoProdutoExiste(const std::string& Codigo, int Pk);

// The barcode of the code's levels that compose it (the rows of
// dspConfigCodigoBarra, in level order) with the check digit of the barcode
// type; empty when no level composes one.
std::string CodigoBarrasDosNiveis(TKvClientDataSet& Niveis, const std::string& Codigo, int TipoCodigoBarras);

// The family list: the prefix picked replaces the code and the cursor goes
// to its first blank (or the whole text is selected); false when none was picked.
bool EscolheFamiliaProduto(TComponent* Dono, TField& Codigo, TKvCustomEditChar* Edit);
