#include "forms/produtos/CadProdutosRegras.h"

#include <memory>
#include <string>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/CadProdutos.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "Lib/controls/CLibCustomEditChar.h"

extern const DefinicaoTela CadProdutos;

namespace RegrasCadProdutos {

void AtribuiParametros(TTelaGenerica& Tela) {
  TParams& P = Tela.DataSet().Params;
  const TKvAmbiente& A = KvAmbiente();
  P.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(A.PkEmpresa());
  P.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
  P.ParamByName("iFK_TabelaPrecoVenda1").Value =
      TValor::Inteiro32(CampoConfiguracaoLoja("FK_TabelaPrecoVenda1").AsInteger());
}

}  // namespace RegrasCadProdutos

namespace {

// The grid item the product's packet holds first: the current one while the
// screen shows no item of its own.
int ChaveItemGrade(TTelaGenerica& Tela) {
  TKvClientDataSet Itens;
  Itens.SetDataSetField(&Tela.DataSet().FieldByName("QGradeProduto"));
  Itens.First();
  return Itens.IsEmpty() ? 0 : Itens.FieldByName("Pk").AsInteger();
}

}  // namespace

int AbreCadProdutos(TComponent* Dono, int Chave, bool RetornaGrade) {
  const std::string Tipo = CampoConfiguracaoLoja("TipoTelaProduto").AsString();
  if (Tipo == "R" || Tipo == "E")
    return AbreRotinaNomeada(Tipo == "R" ? "AbreCadProdutosReduzido" : "AbreCadProdutosECF", Dono,
                             std::vector<int>{Chave, RetornaGrade ? 1 : 0});
  auto Tela = std::make_unique<TTelaGenerica>(Dono, CadProdutos);
  if (!Tela->Abre(Chave)) return 0;
  RecarregaConfiguracaoLoja();
  bool Variavel = false;
  std::string Mascara;
  CarregaMascaraProduto(Variavel, Mascara);
  if (auto* Codigo = dynamic_cast<TKvCustomEditChar*>(Tela->ControleDoCampo("CodigoProduto")))
    Codigo->AtribuiPicture(Mascara);
  ExibeModal(*Tela);
  const int Produto = Tela->Barra().PkRetorno;
  if (Produto == 0 || !RetornaGrade) return Produto;
  return ChaveItemGrade(*Tela);
}
