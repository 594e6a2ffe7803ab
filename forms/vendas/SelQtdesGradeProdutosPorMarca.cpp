/*
 * Lets the user type quantities, and prices where allowed, for products listed by brand. The base
 * form TSelQtdesGrade supplies the grid, the search and the writing of each launch; this class
 * adds the brand lookup, the rule on prices and the choice of the input dialog.
 */
#include "forms/vendas/SelQtdesGradeProdutosPorMarca.h"

#include <memory>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/produtos/AlteraQtdeValor.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelQtdesGradeProdutosPorMarca, TSelQtdesGrade, )

TSelQtdesGradeProdutosPorMarca::TSelQtdesGradeProdutosPorMarca(TComponent* AOwner, TKvClientDataSet& Selecao,
                                                               int TabelaPreco, bool PermiteEditarPreco,
                                                               const std::string& Tipo, int Cliente,
                                                               TDateTime DataBase, TKvClientDataSet* Prazos,
                                                               bool ProgramaEntregas, bool UsaPrecoCusto, int Marca)
    : TSelQtdesGrade(
          AOwner, Selecao, Tipo,
          {.TabelaPreco = TabelaPreco, .Entidade = Cliente, .DataBase = DataBase, .UsaPrecoCusto = UsaPrecoCusto}),
      FTabelaPreco(TabelaPreco),
      FPermiteEditarPreco(PermiteEditarPreco),
      FMarca(Marca) {
  AceitaPrazos(Prazos, ProgramaEntregas);
  SetName("SelQtdesGradeProdutosPorMarca");
  SetCaption("Seleção Grade Produto por Marca");
  // The lookup must exist before CriaSelecao, which receives it by reference and is given
  // MontaMarca to lay it out.
  DBLCBMarca = new TKvDbLookupComboBox(this);
  DBLCBMarca->SetName("DBLCBMarca");
  CriaSelecao(*DBLCBMarca, "iFK_Marcas", [this](TDisposicao& D) { MontaMarca(D); });
  CriaGrade();
  // A brand passed by the caller is put in the box first and then searched, so the list opens
  // already filled. With brand 0 no search is started here.
  OnShow = [this](TComponent*) {
    if (FMarca == 0) return;
    DBLCBMarca->AtribuiValorChave(TValor::Inteiro32(FMarca));
    Pesquisa();
  };
  FinalizaCarga();
}

void TSelQtdesGradeProdutosPorMarca::MontaMarca(TDisposicao& D) {
  D.Campo("Marca", *DBLCBMarca, 90);
  auto* Descricao = Cria<TEdit>(*this, "ECMarca");
  Descricao->SetReadOnly(true);
  Descricao->SetTabStop(false);
  D.Campo("", *Descricao, 300);
  DBLCBMarca->AtribuiEditAssociado(Descricao);
  ConfiguraLookup(*DBLCBMarca, ProcuraLookup("Marcas"));
}

// Two conditions must hold: no price table, or permission to change its prices; and an entry, or a
// configuration value of "S". With table 3 and no permission the answer is false even for an
// entry; with table 0 an entry passes without reading the configuration.
bool TSelQtdesGradeProdutosPorMarca::PermiteInformarPreco() const {
  return (FTabelaPreco == 0 || FPermiteEditarPreco) &&
         (FEntradaSaida == "E" || CampoConfiguracaoLoja("EditaQuantidadeItem").AsString() == "S");
}

// Starts from the current row's quantity and price, lets a dialog change them and records the
// result. When the price is not open to change, only the quantity is asked and the row's own price
// goes along.
void TSelQtdesGradeProdutosPorMarca::LancaQuantidade() {
  TKvClientDataSet& G = cdsSelQtdeGradeProduto;
  if (!G.Active() || G.IsEmpty()) return;
  long double Quantidade = ValorDaGrade("CalcQuantidade").ParaReal();
  long double Preco = ValorDaGrade("PRECOVENDA").ParaReal();
  const bool ComPreco = PermiteInformarPreco();
  if (ComPreco)
    AbreAlteraQtdeValor(this, Quantidade, Preco, FDecimaisValor, FDecimaisQuantidade);
  else
    AbreAlteraValor(this, Quantidade, FDecimaisQuantidade, 0, "Quantidade");
  // The last argument is true for a non-zero quantity, with a non-zero price also needed when the
  // price could be typed. Quantity 5 at price 0 gives false if the price was asked and true if it
  // was not; quantity 0 gives false in both cases.
  GravaLancamento(TDecimal::DeReal(Quantidade, FDecimaisQuantidade), TDecimal::DeReal(Preco, FDecimaisValor),
                  Quantidade != 0 && (!ComPreco || Preco != 0));
}

bool AbreSelQtdesGradeProdutosPorMarca(TComponent* Dono, TKvClientDataSet& Selecao, int TabelaPreco,
                                       bool PermiteEditarPreco, const std::string& Tipo, int Cliente,
                                       TDateTime DataBase, TKvClientDataSet* Prazos, bool ProgramaEntregas,
                                       bool UsaPrecoCusto, int Marca) {
  // A base date of 0 is replaced by today's date before the form is built, so the form never
  // receives 0.
  std::unique_ptr<TSelQtdesGradeProdutosPorMarca> Form(new TSelQtdesGradeProdutosPorMarca(
      Dono, Selecao, TabelaPreco, PermiteEditarPreco, Tipo, Cliente, DataBase == 0 ? Date() : DataBase, Prazos,
      ProgramaEntregas, UsaPrecoCusto, Marca));
  return ExibeModal(*Form) == mrOk;
}
