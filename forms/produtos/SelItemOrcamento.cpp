#include "forms/produtos/SelItemOrcamento.h"

#include <memory>
#include <tuple>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelItemOrcamento, TForm, )

namespace {

// The products the company makes itself.
constexpr const char* FabricacaoPropria =
    "join GRADEPRODUTO on GRADEPRODUTO.PK = ITENSORCAMENTO.FK_GRADEPRODUTO\n"
    "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS and PRODUTOS.FABRICACAOPROPRIA = 'S'\n";

const std::string SqlOrcamentos =
    "select ORCAMENTO.PK, ORCAMENTO.CODIGO, ORCAMENTO.DATAEMISSAO, ENTIDADES.NOMEREDUZIDO, ORCAMENTO.TOTALPAGAR\n"
    "from ORCAMENTO\n"
    "left join ENTIDADES on ENTIDADES.PK = ORCAMENTO.FK_ENTIDADES\n"
    "where ClausulaLookup and ORCAMENTO.FK_EMPRESAS = :IFK_EMPRESAS and exists(select 1 from ITENSORCAMENTO\n" +
    std::string(FabricacaoPropria) + "where ITENSORCAMENTO.FK_ORCAMENTO = ORCAMENTO.PK)";

const std::string SqlItens =
    "select ITENSORCAMENTO.PK, ITENSORCAMENTO.CODIGOITEM, GRADEPRODUTO.CODIGOPRODUTO, ITENSORCAMENTO.DESCRICAOPRODUTO\n"
    "from ITENSORCAMENTO\n" +
    std::string(FabricacaoPropria) + "where ClausulaLookup and ITENSORCAMENTO.FK_ORCAMENTO = :IFK_ORCAMENTO";

TKvDbLookupComboBox* Caixa(TForm& Form, TDisposicao& Disposicao, const char* Nome, const char* Caption,
                           const char* Tabela, const std::string& Sql, const char* Codigo, const char* Lista,
                           const char* Titulos) {
  auto* C = CriaCaixaSelecao(&Form, Nome, std::string(Tabela) + ";", Sql, Codigo, Lista, Titulos);
  Disposicao.Linha().Campo(Caption, *C, 120);
  return C;
}

}  // namespace

TSelItemOrcamento::TSelItemOrcamento(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelItemOrcamento");
  SetCaption("Seleção de Item de Orçamento");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(360);
  TDisposicao Disposicao(*this, 100, 16);
  DBLCOrcamento = Caixa(*this, Disposicao, "DBLCOrcamento", "Orçamento", "ORCAMENTO", SqlOrcamentos, "CODIGO",
                        "CODIGO;DATAEMISSAO;NOMEREDUZIDO;TOTALPAGAR;", "Código;Emissão;Cliente;Valor a Pagar;");
  DBLCOrcamento->ListFieldPicture = ";;;#0.00;";
  DBLCOrcamento->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCOrcamento->Params.ParamByName("IFK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  };
  DBLCItemOrcamento = Caixa(*this, Disposicao, "DBLCItemOrcamento", "Item Orçamento", "ITENSORCAMENTO", SqlItens,
                            "CODIGOITEM", "CODIGOITEM;CODIGOPRODUTO;DESCRICAOPRODUTO;", "Item;Produto;Descrição;");
  DBLCItemOrcamento->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCItemOrcamento->Params.ParamByName("IFK_ORCAMENTO").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCOrcamento));
  };
  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, Disposicao, [this] {
    if (ValidaCamposObrigatorios(*this)) SetModalResult(mrOk);
  });
  SetClientHeight(Disposicao.Altura());
}

int TSelItemOrcamento::ItemEscolhido() { return ChaveDaCaixa(*DBLCItemOrcamento); }

int AbreSelItemOrcamento(TComponent* Dono) {
  std::unique_ptr<TSelItemOrcamento> Form(new TSelItemOrcamento(Dono));
  if (ExibeModal(*Form) != mrOk) return 0;
  return Form->ItemEscolhido();
}
