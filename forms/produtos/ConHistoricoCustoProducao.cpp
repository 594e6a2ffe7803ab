/*
 * Shows one product's monthly production costs for the current company in a modal grid. The
 * constructor does all the work: it links the dataset to the server, adds two calculated fields,
 * builds the grid and opens the query last. The handlers have to be attached before that opening,
 * as they fill the calculated fields and set the display formats.
 */
#include "forms/produtos/ConHistoricoCustoProducao.h"

#include <algorithm>
#include <memory>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TConHistoricoCustoProducao, TForm, )

namespace {

// These columns are both formatted and summed into CalcCustoTotal, so a name added here changes
// the total as well and must exist in the provider's rows.
constexpr const char* Custos[] = {"CUSTOINDIRETO", "CUSTOMO", "CUSTOMP", "OUTRASDESPESAS", "CUSTODIRETOFASE"};
constexpr const char* SeisDecimais = "#,##0.000000";

}  // namespace

TConHistoricoCustoProducao::TConHistoricoCustoProducao(TComponent* AOwner, int Produto) : TForm(AOwner) {
  SetName("ConHistoricoCustoProducao");
  SetCaption("Histórico do Custo de Produção");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(1000);
  if (TDMClient* Cliente = DMClient()) ShCProdutos.ParentConnection = &Cliente->SCGeralLoja;
  ShCProdutos.ChildName = "DMCadProdutos";
  cdsCusto.RemoteServer = &ShCProdutos;
  cdsCusto.ProviderName = "dspCustoProducaoProduto";
  cdsCusto.CriaCampo("CalcCustoTotal", TFieldType::ftBCD, TFieldKind::fkCalculated, 6).DisplayFormat = SeisDecimais;
  // The text built in CalculaCampos has 19 characters (8 for the date, 3 for the separator, 8 for
  // the time), which fits in 21.
  cdsCusto.CriaCampo("CalcAtualizadoEm", TFieldType::ftString, TFieldKind::fkCalculated, 21);
  cdsCusto.OnCalcFields = [this](TClientDataSet&) { CalculaCampos(); };
  // The cost, month and quantity fields come from the provider rather than from CriaCampo, so
  // their formats are set once the dataset is open.
  cdsCusto.AfterOpen = [](TClientDataSet& D) {
    D.FieldByName("DATA").DisplayFormat = "mm/yyyy";
    for (const char* Campo : Custos) D.FieldByName(Campo).DisplayFormat = SeisDecimais;
    const int Decimais = DecimaisQuantidadesLoja();
    D.FieldByName("QUANTIDADEPRODUZIDA").DisplayFormat = FormatoDecimais(Decimais);
  };

  GrdCusto = Grade(*this, "GrdCusto", dsCusto,
                   {{"DATA", "Mês", 60},
                    {"CUSTOINDIRETO", "Custo Indireto", 100},
                    {"CUSTOMO", "Custo MO", 100},
                    {"CUSTOMP", "Custo MP", 100},
                    {"OUTRASDESPESAS", "Outras Despesas", 100},
                    {"CUSTODIRETOFASE", "Custo Direto Fase", 100},
                    {"CalcCustoTotal", "Custo Total", 100},
                    {"QUANTIDADEPRODUZIDA", "Qtde Produzida", 90},
                    {"CalcAtualizadoEm", "Atualizado em", 130},
                    {"NOMEUSUARIO", "Usuário", 100}});
  BtnFechar = Botao(*this, "BtnFechar", "Fechar");
  BtnFechar->SetCancel(true);
  BtnFechar->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *GrdCusto, 980);
  GrdCusto->SetHeight(300);
  Disposicao.Linha().Campo("", *BtnFechar, 100);
  SetClientHeight(Disposicao.Altura());

  // The parameters are fetched before they are set by name, and both are set before the opening.
  // An error here leaves the constructor, so the form is never shown.
  cdsCusto.FetchParams();
  cdsCusto.Params.ParamByName("iFK_Produtos").Value = TValor::Inteiro32(Produto);
  cdsCusto.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsCusto.Abre();
}

void TConHistoricoCustoProducao::CalculaCampos() {
  // The sum is kept in decimals instead of doubles, so six-place costs add up without binary
  // rounding.
  TDecimal Total;
  for (const char* Campo : Custos) Total += cdsCusto.FieldByName(Campo).AsBCD();
  cdsCusto.FieldByName("CalcCustoTotal").SetAsBCD(Total);
  const TField& Data = cdsCusto.FieldByName("DATAATUALIZACAO");
  const TField& Hora = cdsCusto.FieldByName("HORAATUALIZACAO");
  // A row without an update date shows no text. With a date but no time, 0 is added and the time
  // reads 00:00:00; a time of 0.5 of a day reads 12:00:00. In the format "nn" is the minutes, as
  // "mm" is the month.
  if (Data.IsNull()) return cdsCusto.FieldByName("CalcAtualizadoEm").Clear();
  cdsCusto.FieldByName("CalcAtualizadoEm")
      .SetAsString(FormatDateTime("dd/mm/yy - hh:nn:ss", Data.AsDateTime() + (Hora.IsNull() ? 0 : Hora.AsDateTime())));
}

// The unique_ptr destroys the form once the modal display returns, without waiting for Dono.
void AbreConHistoricoCustoProducao(TComponent* Dono, int Produto) {
  std::unique_ptr<TConHistoricoCustoProducao> Form(new TConHistoricoCustoProducao(Dono, Produto));
  ExibeModal(*Form);
}
