#include "forms/vendas/SelQtdesGradeProdutosPorMarca.h"

#include <memory>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/ManPrazosEntrega.h"
#include "forms/produtos/AlteraQtdeValor.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelQtdesGradeProdutosPorMarca, TSelQtdesGrade, )

namespace {

TAbreManPrazosEntrega& RotinaPrazosEntrega() {
  static TAbreManPrazosEntrega Rotina;
  return Rotina;
}

}  // namespace

TAbreManPrazosEntrega InstalaAbreManPrazosEntrega(TAbreManPrazosEntrega Rotina) {
  TAbreManPrazosEntrega Anterior = std::move(RotinaPrazosEntrega());
  RotinaPrazosEntrega() = std::move(Rotina);
  return Anterior;
}

void AbrePrazosEntrega(TComponent* Dono, TKvClientDataSet& Prazos, const TPrazosEntregaVariante& Variante) {
  if (RotinaPrazosEntrega()) return RotinaPrazosEntrega()(Dono, Prazos, Variante);
  const std::vector<std::string>& C = Variante.Campos;
  AbreManPrazosEntrega(Dono, Prazos, C.at(0), C.at(2), C.at(1), Variante.Quantidade, Variante.Mascara,
                       Variante.DataEmissao, Variante.DataEntrega, Variante.SabadoUtil ? "S" : "N",
                       Variante.DomingoUtil ? "S" : "N", Variante.Entidade, Variante.SomenteLeitura, Variante.Tipo,
                       C.size() > 3 ? C[3] : std::string());
}

TSelQtdesGradeProdutosPorMarca::TSelQtdesGradeProdutosPorMarca(TComponent* AOwner, TKvClientDataSet& Selecao,
                                                               int TabelaPreco, bool PermiteEditarPreco,
                                                               const std::string& Tipo, int Cliente,
                                                               TDateTime DataBase, TKvClientDataSet* Prazos,
                                                               bool ProgramaEntregas, bool UsaPrecoCusto, int Marca)
    : TSelQtdesGrade(
          AOwner, Selecao, Tipo,
          {.TabelaPreco = TabelaPreco, .Entidade = Cliente, .DataBase = DataBase, .UsaPrecoCusto = UsaPrecoCusto}),
      FPrazos(Prazos),
      FPontoPrazos(Prazos ? Prazos->SavePoint() : 0),
      FTabelaPreco(TabelaPreco),
      FPermiteEditarPreco(PermiteEditarPreco),
      FProgramaEntregas(ProgramaEntregas),
      FMarca(Marca),
      FDataBase(DataBase) {
  SetName("SelQtdesGradeProdutosPorMarca");
  SetCaption("Seleção Grade Produto por Marca");
  DBLCBMarca = new TKvDbLookupComboBox(this);
  DBLCBMarca->SetName("DBLCBMarca");
  CriaSelecao(*DBLCBMarca, "iFK_Marcas", [this](TDisposicao& D) { MontaMarca(D); });
  CriaGrade();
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

bool TSelQtdesGradeProdutosPorMarca::PermiteInformarPreco() const {
  return (FTabelaPreco == 0 || FPermiteEditarPreco) &&
         (FEntradaSaida == "E" || CampoConfiguracaoLoja("EditaQuantidadeItem").AsString() == "S");
}

void TSelQtdesGradeProdutosPorMarca::LancaQuantidade() {
  TKvClientDataSet& G = cdsSelQtdeGradeProduto;
  if (!G.Active() || G.IsEmpty()) return;
  long double Quantidade = ValorDaGrade("CalcQuantidade");
  long double Preco = ValorDaGrade("PRECOVENDA");
  const bool ComPreco = PermiteInformarPreco();
  if (ComPreco)
    AbreAlteraQtdeValor(this, Quantidade, Preco, FDecimaisValor, FDecimaisQuantidade);
  else
    AbreAlteraValor(this, Quantidade, FDecimaisQuantidade, 0, "Quantidade");
  GravaLancamento(Quantidade, Preco, Quantidade != 0 && (!ComPreco || Preco != 0));
}

void TSelQtdesGradeProdutosPorMarca::AntesDeGravarLancamento(long double Quantidade) {
  if (FProgramaEntregas && Quantidade != 0 && FPrazos) ProgramaEntrega(Quantidade);
}

void TSelQtdesGradeProdutosPorMarca::ProgramaEntrega(long double Quantidade) {
  TKvClientDataSet& P = *FPrazos;
  const int Grade = cdsSelQtdeGradeProduto.FieldByName("PK").AsInteger();
  P.SetFilter("CalcFk_GradeProduto = " + std::to_string(Grade));
  P.SetFiltered(true);
  // A line the schedule appends stays the variant's under the filter.
  TDataSetNotifyEvent NovoRegistro = P.OnNewRecord;
  P.OnNewRecord = [&NovoRegistro, Grade](TClientDataSet& D) {
    if (NovoRegistro) NovoRegistro(D);
    D.FieldByName("CalcFk_GradeProduto").SetAsInteger(Grade);
  };
  TPrazosEntregaVariante V{.Quantidade = Quantidade,
                           .Mascara = MascaraNumerica(14, FDecimaisQuantidade),
                           .Entidade = KvAmbiente().PkEmpresa(),
                           .SabadoUtil = CampoConfiguracaoLoja("SabadoUtilRecebimento").AsString() == "S",
                           .DomingoUtil = CampoConfiguracaoLoja("DomingoUtilRecebimento").AsString() == "S",
                           .DataEmissao = FDataBase,
                           .DataEntrega = FDataEntrega,
                           .Tipo = FEntradaSaida,
                           .Campos = {"CodigoEntrega", "QuantidadePrevista", "DataPrevista"}};
  if (FEntradaSaida == "S") V.Campos.push_back("FK_TipoSaidaProduto");
  AbrePrazosEntrega(this, P, V);
  P.OnNewRecord = NovoRegistro;
  P.First();
  if (!P.Eof()) FDataEntrega = P.FieldByName("DataPrevista").AsDateTime();
  P.SetFiltered(false);
}

void TSelQtdesGradeProdutosPorMarca::Cancela() {
  TSelQtdesGrade::Cancela();
  if (!FPrazos) return;
  if (FPrazos->State() == TDataSetState::dsInsert || FPrazos->State() == TDataSetState::dsEdit) FPrazos->Cancel();
  FPrazos->SetSavePoint(FPontoPrazos);
}

bool AbreSelQtdesGradeProdutosPorMarca(TComponent* Dono, TKvClientDataSet& Selecao, int TabelaPreco,
                                       bool PermiteEditarPreco, const std::string& Tipo, int Cliente,
                                       TDateTime DataBase, TKvClientDataSet* Prazos, bool ProgramaEntregas,
                                       bool UsaPrecoCusto, int Marca) {
  std::unique_ptr<TSelQtdesGradeProdutosPorMarca> Form(new TSelQtdesGradeProdutosPorMarca(
      Dono, Selecao, TabelaPreco, PermiteEditarPreco, Tipo, Cliente, DataBase == 0 ? Date() : DataBase, Prazos,
      ProgramaEntregas, UsaPrecoCusto, Marca));
  return ExibeModal(*Form) == mrOk;
}
