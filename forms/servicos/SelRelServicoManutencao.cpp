// The maintenance report selection of the kind it is opened with.
#include "forms/servicos/SelRelServicoManutencao.h"

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "forms/faturamento/SelecaoRelatorio.h"

// The constructor passes this definition to the base class before the point where it is defined,
// so it has to be declared here.
extern const DefinicaoTela SelRelServicoManutencao;

namespace {

// Unlike the text helper below, it starts no row of its own: the box goes wherever the layout
// currently stands. Minimo has no default, so a filter without a minimum passes 0 explicitly.
TKvDbLookupComboBox* FiltroManutencao(TForm& Tela, TDisposicao& D, const std::string& Nome,
                                      const std::string& Caption, const std::string& Lookup,
                                      const std::string& Vazio, int Minimo) {
  TKvDbLookupComboBox* Caixa = CaixaComDescricao(Tela, D, Nome, Caption, Lookup, 120, Vazio);
  Caixa->AtribuiMinimoParaSelect(Minimo);
  return Caixa;
}

// Puts a text box on a new row and names its label after it by swapping the first two characters
// for "Lb": "EdNumeroDeSerie" gets "LbNumeroDeSerie". Nome therefore needs a two-letter prefix;
// substr throws on a name shorter than two characters.
TEdit* TextoManutencao(TForm& Tela, TDisposicao& D, const std::string& Nome, const std::string& Caption,
                       int Tamanho) {
  auto* Edit = new TEdit(&Tela);
  Edit->SetName(Nome);
  Edit->SetMaxLength(Tamanho);
  D.Linha().Campo(Caption, *Edit, 220)->SetName("Lb" + Nome.substr(2));
  return Edit;
}

}  // namespace

TSelRelServicoManutencao::TSelRelServicoManutencao(TComponent* Dono, int Tipo)
    : TSelecaoRelatorioTela(Dono, SelRelServicoManutencao), FTipo(Tipo) {
  // Replaces the caption from the screen definition, which only names the quotation. Every test of
  // the kind compares with 0, so any other value behaves as an order.
  SetCaption(std::string("Seleção para Relatório de ") + (Tipo == 0 ? "Orçamento" : "Pedido") + " Manutenção");
  TDisposicao& D = Disposicao();
  D.Linha();
  EDInicial = EditData(*this, D, "EDInicial", "Inicial");
  EDFinal = EditData(*this, D, "EDFinal", "Final");
  for (TKvEditDate* Data : {EDInicial, EDFinal}) Data->SetAnoQuatroCasa(false);
  DBLCCliente =
      FiltroManutencao(*this, D, "DBLCCliente", "Cliente", "ClientesPedidoManutencao", "Todos os Clientes", 2);
  DBLCProduto = FiltroManutencao(*this, D, "DBLCProduto", "Produto", "ProdutosRelatorio", "Todos os Produtos", 3);
  // Quotations and orders have separate status lists, so the lookup follows the kind while the
  // parameter sent, iFK_Situacao, stays the same.
  DBLCSituacao = FiltroManutencao(*this, D, "DBLCSituacao", "Situação",
                                  Tipo == 0 ? "SituacoesOrcamentoManutencao" : "SituacoesPedidoManutencao",
                                  "Todas as Situações", 0);
  EdNumeroDeSerie = TextoManutencao(*this, D, "EdNumeroDeSerie", "Número de Série", 50);
  EdControlePatrimonial = TextoManutencao(*this, D, "EdControlePatrimonial", "Controle Patrimonial", 20);
  RGGarantia = new TKvRadioGroup(this);
  RGGarantia->SetName("RGGarantia");
  RGGarantia->SetCaption("Garantia");
  RGGarantia->SetColumns(3);
  // The order of these items is tied to the letters in Linhas; moving one here without moving its
  // letter would send the wrong filter.
  RGGarantia->SetItems({"Todos", "Sim", "Não"});
  RGGarantia->AtribuiItemIndex(0);
  D.Linha().Campo("", *RGGarantia, 300);
  RGGarantia->SetHeight(44);
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, D, Tipo == 0 ? 152 : 148);
  Termina();
}

std::vector<std::string> TSelRelServicoManutencao::Linhas() {
  static const char* const Garantias[] = {"T", "S", "N"};
  const int Garantia = RGGarantia->ItemIndex() < 0 ? 0 : RGGarantia->ItemIndex();
  // The typed texts go through TextoSql, whereas the warranty letter is quoted by hand because it
  // can only be one of the three constants: choosing "Não" gives sGarantia='N'.
  return {LinhaEmpresa(),
          LinhaData("dInicial", *EDInicial),
          LinhaData("dFinal", *EDFinal),
          LinhaChave("iFK_Entidades", *DBLCCliente),
          LinhaChave("iFK_Produtos", *DBLCProduto),
          LinhaChave("iFK_Situacao", *DBLCSituacao),
          "sNumeroDeSerie=" + TextoSql(EdNumeroDeSerie->Text()),
          "sControlePatrimonial=" + TextoSql(EdControlePatrimonial->Text()),
          std::string("sGarantia='") + Garantias[Garantia] + "'"};
}

std::string TSelRelServicoManutencao::Titulo() {
  return FTipo == 0 ? "Orçamento de Manutenção" : "Pedido de Manutenção";
}

void AbreSelRelServicoManutencao(TComponent* Dono, int Tipo) {
  // The right is checked before the screen is built, so a user without it causes no control or
  // lookup to be created.
  if (!VerificaDireito("SelRelServicoManutencao", 2)) return;
  TSelRelServicoManutencao Tela(Dono, Tipo);
  if (!Tela.Abre(0)) return;
  ExibeModal(Tela);
}

// The factory leaves the kind at its default of 0; only Abertura can open the order variant.
extern const DefinicaoTela SelRelServicoManutencao{
    .Classe = "TSelRelServicoManutencao",
    .Caption = "Seleção para Relatório de Orçamento Manutenção",
    .Rotina = "AbreSelRelServicoManutencao",
    .Argumentos = "tipo",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelRelServicoManutencao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // The first argument is the kind, and an empty list means 0, the quotation.
          AbreSelRelServicoManutencao(Dono, Valores.empty() ? 0 : Valores[0]);
          return 0;
        },
};
