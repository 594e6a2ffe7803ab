/*
 * Supports the screens where a product code is typed, combining the company's code mask with three
 * server queries. LigaServicosCodigoProduto prepares the screen's datasets once, and their
 * parameters are then filled at each opening. LeMascaraCodigoProduto gives the mask that decides
 * whether a next code may be asked for. The functions keep no state of their own: datasets, mask
 * and edit belong to the caller.
 */
#include "forms/produtos/CodigoProdutoTela.h"

#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/produtos/NiveisProdutos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/data/Valor.h"
#include "regras/produtos/CodigoProduto.h"

namespace {
// The company's and its group's keys, as the code procedures take them.
void AtribuiEmpresaCodigo(TParams& Params) {
  const TKvAmbiente& A = KvAmbiente();
  Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(A.PkEmpresa());
  Params.ParamByName("FK_GrupoEmpresas").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
}
}  // namespace

// The datasets keep the address of Modulo, and Pai keeps the Codigo function, so the module and
// whatever Codigo captures must live as long as the datasets can be opened.
void LigaServicosCodigoProduto(IAppServer& Modulo, TKvClientDataSet& Proximo, TKvClientDataSet& Pai,
                               TKvClientDataSet& Niveis, std::function<std::string()> Codigo) {
  for (auto [D, Provedor] : {std::pair{&Proximo, "dspProximoCodigoProduto"}, std::pair{&Pai, "dspPaiCodigoProduto"},
                             std::pair{&Niveis, "dspConfigCodigoBarra"}}) {
    D->RemoteServer = &Modulo;
    D->ProviderName = Provedor;
  }
  // The values are set in BeforeOpen and not here, so each opening uses the company and the typed
  // code of that moment.
  Proximo.BeforeOpen = [](TClientDataSet& D) { AtribuiEmpresaCodigo(D.Params); };
  Pai.BeforeOpen = [Codigo = std::move(Codigo)](TClientDataSet& D) {
    AtribuiEmpresaCodigo(D.Params);
    D.Params.ParamByName("CodigoProduto").Value = TValor::Texto(Codigo());
  };
  Niveis.BeforeOpen = [](TClientDataSet& D) {
    D.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  };
}

TMascaraCodigoProduto LeMascaraCodigoProduto() {
  TMascaraCodigoProduto M;
  CarregaMascaraProduto(M.TamanhoVariavel, M.Mascara);
  // Levels are counted by their dots, with one added in front for the first: "NN.NNN.NNNN" gives
  // 3. The mask of twenty N is the flat default and stays at 0 levels.
  if (M.Mascara != std::string(20, 'N'))
    for (char C : "." + M.Mascara) M.Niveis += C == '.';
  return M;
}

std::string DicaCodigoProduto(const TMascaraCodigoProduto& Mascara) {
  return std::string("Código do Produto") +
         (Mascara.CodigoAutomatico() ? " - ou Tecle F3 para que o sistema crie um número automaticamente." : "");
}

std::string ProximoCodigoDaFamilia(const TMascaraCodigoProduto& Mascara, TKvClientDataSet& Proximo,
                                   const std::string& Digitado) {
  // A flat mask has no families, and a code that already fills the mask leaves no place for a next
  // number.
  if (Mascara.Niveis == 0 || Digitado.size() >= Mascara.Mascara.size()) return "";
  // A code ending in a dot names a complete family and goes straight to the query. Otherwise a
  // variable-size mask asks for nothing, and with several levels the last blank must come after
  // the last dot: "01. " is asked about, "01.2" is not. A single fixed level is asked about even
  // when empty.
  if (Digitado.empty() || Digitado.back() != '.') {
    if (Mascara.TamanhoVariavel) return "";
    const size_t Ponto = Digitado.rfind('.'), Branco = Digitado.rfind(' ');
    const long UltimoPonto = Ponto == std::string::npos ? -1 : static_cast<long>(Ponto);
    const long UltimoBranco = Branco == std::string::npos ? -1 : static_cast<long>(Branco);
    if (Mascara.Niveis > 1 && UltimoPonto >= UltimoBranco) return "";
  }
  // The dataset may still be open from an earlier code, and a new parameter counts from the next
  // opening.
  Proximo.Close();
  Proximo.Params.ParamByName("cCodigoNivelProduto").Value = TValor::Texto(Digitado);
  Proximo.Abre();
  // No row and a null result mean the same to the caller: no code to propose.
  if (Proximo.IsEmpty() || Proximo.FieldByName("CRESULT").IsNull()) return "";
  return Proximo.FieldByName("CRESULT").AsString();
}

bool CodigoProdutoExiste(const std::string& Codigo, int Pk) {
  auto Q = ConsultaTela("Produtos.OutroProdutoPorCodigo");
  const TKvAmbiente& A = KvAmbiente();
  Q->Params.ParamByName("CODIGO").Value = TValor::Texto(Codigo);
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Pk);
  Q->Params.ParamByName("EMPRESA").Value = TValor::Inteiro32(A.PkEmpresa());
  Q->Params.ParamByName("GRUPO").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
  Q->Abre();
  return !Q->IsEmpty();
}

std::string CodigoBarrasDosNiveis(TKvClientDataSet& Niveis, const std::string& Codigo, int TipoCodigoBarras) {
  std::vector<bool> Compoe;
  // Records are read by number, counted from 1, so the position in Compoe is the code's level:
  // rows S, N, S give true, false, true. Niveis must already be open.
  for (int I = 1; I <= Niveis.RecordCount(); ++I)
    Niveis.LeRegistro(I, [&] { Compoe.push_back(Niveis.FieldByName("CompoeCodigoBarra").AsString() == "S"); });
  const std::string Partes = CodigoBarrasDoCodigo(Codigo, Compoe);
  // Tested before completing, so that a code with no composing level gives no barcode instead of
  // one made of nothing.
  return Partes.empty() ? "" : CompletaCodigoBarras(TipoCodigoBarras, Partes);
}

// Codigo's dataset must accept edits when this is called. Edit may be null, in which case the
// field alone is changed.
bool EscolheFamiliaProduto(TComponent* Dono, TField& Codigo, TKvCustomEditChar* Edit) {
  const std::string Nivel = AbreNiveisProdutos(Dono, Codigo.AsString());
  if (Nivel.empty()) return false;
  Codigo.SetAsString(Nivel);
  if (!Edit) return true;
  // The first blank is where typing goes on: in "01.   " it is position 3, just after the dot.
  const size_t Branco = Edit->Text().find(' ');
  if (Branco == std::string::npos) Edit->SelectAll();
  else Edit->SetSelStart(static_cast<int>(Branco));
  return true;
}
