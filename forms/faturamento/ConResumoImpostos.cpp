/*
 * Asks for a period, loads the current company's tax totals for it, and shows and prints them with
 * computed balances. The selection form validates the dates, copies them into the summary form,
 * has it load behind a wait message and then shows it modally. Loading sends the company and dates
 * as parameters and reopens the dataset, whose calculation event fills in the balances, the total
 * and the tax burden. Screen and report both read that dataset, so the report needs a load first.
 * The store's SimplesNacional setting decides which values appear.
 */
#include "forms/faturamento/ConResumoImpostos.h"

#include <memory>
#include <string>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/KvRelatorio.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelConResumoImpostos, TForm, )
KV_DEFINE_CLASSE(TConResumoImpostos, TForm, )

TSelConResumoImpostos::TSelConResumoImpostos(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConResumoImpostos");
  SetCaption("Seleção Consulta de Resumo de Impostos");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(300);
  Seguranca = new TKvSeguranca(this);

  TDisposicao Disposicao(*this, 90, 16);
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Data Inicial");
  Disposicao.Linha();
  EDFinal = EditData(*this, Disposicao, "EDFinal", "Data Final");
  EDInicial->Kovra()->SetObrigatorio(true);
  EDFinal->Kovra()->SetObrigatorio(true);
  // A date of zero counts as not filled in and is left to the required-field check. Equal dates
  // pass, giving a period of one day; from the 31st to the 1st of the same month is refused.
  EDFinal->Kovra()->OnValida = [this](TComponent*, bool& Valido) {
    if (EDInicial->LeValorData() > 0 && EDFinal->LeValorData() > 0 &&
        EDFinal->LeValorData() < EDInicial->LeValorData()) {
      Mensagem("Data Final menor que Data Inicial", 2);
      Valido = false;
    }
  };

  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

// The dates go into the form before Carrega runs, because Carrega builds both the caption and the
// query parameters from them. The lambda borrows Form by reference, so it must not be kept beyond
// this function, where the unique_ptr frees the form.
void TSelConResumoImpostos::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  std::unique_ptr<TConResumoImpostos> Form(new TConResumoImpostos(this));
  Form->DataInicial = EDInicial->LeValorData();
  Form->DataFinal = EDFinal->LeValorData();
  ExecutaAguardandoMetodo(this, "Preparando Consulta.", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}

namespace {

// Row, caption and field of each value shown; the computed ones last.
struct TValorResumo {
  const char* Campo;
  const char* Caption;
};
// The order here is the order of the rows on screen, since the constructor starts a new line for
// each entry. A Calc name also needs its field created in the constructor and its value written in
// CalculaCampos.
constexpr TValorResumo Valores[] = {
    {"NVALORFATURADO", "Valor Faturado"},   {"NVALORICMSSAIDA", "Icms Saídas"},   {"NVALORICMSENTRADA", "Icms Entradas"},
    {"CalcIcmsApurado", "Icms Apurado"},     {"NVALORIPISAIDA", "Ipi Saídas"},     {"NVALORIPIENTRADA", "Ipi Entradas"},
    {"CalcIpiApurado", "Ipi Apurado"},       {"NVALORISS", "Valor Iss"},           {"NVALORPIS", "Valor Pis"},
    {"NVALORCOFINS", "Valor Cofins"},        {"NVALORINSS", "Valor Inss"},         {"NVALORIR", "Valor IR"},
    {"NVALORCSLL", "Valor CSLL"},            {"NVALORSIMPLES", "Valor Simples"},   {"CalcTotalImpostos", "Total Impostos"},
    {"CalcPercCargaTributaria", "% Carga Tributária"},
};

Currency Valor(TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsCurrency(); }

}  // namespace

TConResumoImpostos::TConResumoImpostos(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConResumoImpostos");
  SetCaption("Resumo de Impostos");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(340);
  // Without a client data module the parent connection stays unset and the form is still built.
  if (TDMClient* Cliente = DMClient()) ShCResumoImpostos.ParentConnection = &Cliente->SCGeralLoja;
  ShCResumoImpostos.ChildName = "DMConResumoImpostos";
  cdsResumoImpostos.RemoteServer = &ShCResumoImpostos;
  cdsResumoImpostos.ProviderName = "dspResumoImpostos";
  // These fields do not come from the provider, so they have to exist before the dataset is first
  // opened and the edits below bind to them.
  for (const char* Campo : {"CalcIcmsApurado", "CalcIpiApurado", "CalcTotalImpostos", "CalcPercCargaTributaria"})
    cdsResumoImpostos.CriaCampo(Campo, TFieldType::ftCurrency, TFieldKind::fkCalculated).DisplayFormat = "#0.00";
  cdsResumoImpostos.OnCalcFields = [this](TClientDataSet&) { CalculaCampos(); };
  Relatorio = new TKvRelatorio(this);
  Relatorio->RotinaImpressao = [this] { ImprimeCorpo(); };

  TDisposicao Disposicao(*this, 140, 16);
  for (const TValorResumo& V : Valores) {
    auto* Edit = new TKvDbEditNum(this);
    // The leading N of a database field is dropped: NVALORPIS gives EdVALORPIS, while
    // CalcIpiApurado has no N and gives EdCalcIpiApurado. The label swaps the two-letter prefix,
    // giving LbVALORPIS.
    Edit->SetName(std::string("Ed") + (V.Campo[0] == 'N' ? V.Campo + 1 : V.Campo));
    Edit->AtribuiPicture("999.999.999,99");
    Edit->AtribuiDataSource(&dsResumoImpostos);
    Edit->AtribuiDataField(V.Campo);
    Edit->AtribuiReadOnly(true);
    TLabel* Rotulo = Disposicao.Linha().Campo(V.Caption, *Edit, 130);
    Rotulo->SetName("Lb" + Edit->Name().substr(2));
    // This pair is kept because Carrega shows or hides it; the other edits are reached through
    // their data binding alone.
    if (std::string(V.Campo) == "NVALORSIMPLES") {
      EdValorSimples = Edit;
      LbValorSimples = Rotulo;
    }
  }
  BtnImprimir = Botao(*this, "BtnImprimir", "&Imprimir");
  BtnImprimir->OnClick = [this](TComponent*) { Imprime(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  Disposicao.Linha().Campo("", *BtnImprimir, 90);
  Disposicao.Campo("", *BtnSair, 90);
  SetClientHeight(Disposicao.Altura());
}

// Runs as the dataset's OnCalcFields. ICMS and IPI enter the total as output minus input, so a
// credit balance lowers it. With ICMS 1000 - 600 = 400, IPI 200 - 50 = 150 and 250 of other taxes,
// the total is 800; on 10000 invoiced the burden is 800 / 10000 * 100 = 8.
void TConResumoImpostos::CalculaCampos() {
  TClientDataSet& D = cdsResumoImpostos;
  const Currency Icms = Valor(D, "NVALORICMSSAIDA") - Valor(D, "NVALORICMSENTRADA");
  const Currency Ipi = Valor(D, "NVALORIPISAIDA") - Valor(D, "NVALORIPIENTRADA");
  Currency Total = Icms + Ipi;
  // The Simples value is added whatever the store setting says; the setting affects display, not
  // this sum.
  for (const char* Campo :
       {"NVALORISS", "NVALORPIS", "NVALORCOFINS", "NVALORINSS", "NVALORIR", "NVALORCSLL", "NVALORSIMPLES"})
    Total += Valor(D, Campo);
  const long double Faturado = Valor(D, "NVALORFATURADO").ParaReal();
  D.FieldByName("CalcIcmsApurado").SetAsCurrency(Icms);
  D.FieldByName("CalcIpiApurado").SetAsCurrency(Ipi);
  D.FieldByName("CalcTotalImpostos").SetAsCurrency(Total);
  // A period with nothing invoiced gets a burden of 0 instead of a division by zero.
  D.FieldByName("CalcPercCargaTributaria")
      .SetAsCurrency(Currency::DeReal(Faturado == 0 ? 0 : Total.ParaReal() / Faturado * 100));
}

void TConResumoImpostos::Carrega() {
  SetCaption("Resumo de Impostos - " + FormatDateTime("dd/mm/yyyy", DataInicial) + " a " +
             FormatDateTime("dd/mm/yyyy", DataFinal));
  // The parameters are set before Reabre so that the query runs with the new period.
  AtribuiParametros(cdsResumoImpostos, {{"iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                                        {"dInicial", TValor::Data(DataInicial)},
                                        {"dFinal", TValor::Data(DataFinal)}});
  cdsResumoImpostos.Reabre();
  // Any setting other than N shows the field, so a store set to neither S nor N sees it too.
  const bool Simples = CampoConfiguracaoLoja("SimplesNacional").AsString() != "N";
  EdValorSimples->SetVisible(Simples);
  LbValorSimples->SetVisible(Simples);
}

// The title reuses the window caption, which carries the period once Carrega has run. Relatorio
// then calls back ImprimeCorpo for the body.
void TConResumoImpostos::Imprime() {
  Relatorio->TituloCabecalho = Caption();
  Relatorio->LinhaInicialCabecalho = 0;
  Relatorio->Relatorio132Colunas = false;
  Relatorio->Compacta = false;
  Relatorio->Imprime();
}

void TConResumoImpostos::ImprimeCorpo() {
  TKvPrinter& P = ObtemImpressora();
  TClientDataSet& D = cdsResumoImpostos;
  const std::string Simples = CampoConfiguracaoLoja("SimplesNacional").AsString();
  // The 14 matches the ruled columns of the heading: an 18-character label plus 14 makes 32, the
  // length of the first rule, and the 15-character Simples labels plus 14 make its 29 dashes.
  const auto V = [](Currency Valor) { return StrPicture(14, 2, Valor.ParaReal()); };
  const auto C = [&D, &V](const char* Campo) { return V(Valor(D, Campo)); };
  // The first line written skips two lines from the current one, leaving a gap under the header;
  // Escreve then drops the step to 1.
  int Salto = 2;
  const auto Escreve = [&P, &Salto](int Coluna, const std::string& Texto) {
    P.ImprimeNaPosicao(static_cast<std::uint16_t>(P.LinhaAtual() + Salto), static_cast<std::uint16_t>(Coluna), false,
                       Texto);
    Salto = 1;
  };
  // The setting has three outcomes: S prints turnover and the Simples value, N prints turnover and
  // the detailed taxes, and anything else prints turnover, Simples and ICMS. The last two end with
  // the total and the burden.
  if (Simples == "S") {
    Escreve(25, "Valores Apurados");
    Escreve(25, std::string(29, '-'));
  } else {
    Escreve(7, "Valores Apurados                 = Saidas         - Entradas");
    Escreve(7, "--------------------------------   --------------   --------------");
  }
  Escreve(25, "Faturamento..: " + C("NVALORFATURADO"));
  if (Simples != "N") Escreve(25, "Valor Simples: " + C("NVALORSIMPLES"));
  if (Simples != "S")
    Escreve(7, "Valor Icms......: " + C("CalcIcmsApurado") + " = " + C("NVALORICMSSAIDA") + " - " +
                   C("NVALORICMSENTRADA"));
  if (Simples == "N") {
    Escreve(7, "Valor Ipi.......: " + C("CalcIpiApurado") + " = " + C("NVALORIPISAIDA") + " - " + C("NVALORIPIENTRADA"));
    for (const auto& [Rotulo, Campo] :
         {std::pair{"Valor Iss.......: ", "NVALORISS"}, std::pair{"Valor Pis.......: ", "NVALORPIS"},
          std::pair{"Valor Cofins....: ", "NVALORCOFINS"}, std::pair{"Valor Inss......: ", "NVALORINSS"},
          std::pair{"Valor IR........: ", "NVALORIR"}, std::pair{"Valor CSLL......: ", "NVALORCSLL"}})
      Escreve(7, Rotulo + C(Campo));
  }
  if (Simples != "S") {
    Escreve(7, std::string(31, '-'));
    Escreve(7, "Total Impostos..: " + C("CalcTotalImpostos"));
    Escreve(7, "Carga Tributaria: " + C("CalcPercCargaTributaria") + "%");
  }
}

// Rights are applied once the constructor has created the controls and before the user can see
// them.
void AbreSelConResumoImpostos(TComponent* Dono) {
  std::unique_ptr<TSelConResumoImpostos> Form(new TSelConResumoImpostos(Dono));
  Form->Seguranca->AplicaDireitos();
  ExibeModal(*Form);
}
