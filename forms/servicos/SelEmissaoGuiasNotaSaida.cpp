// The guides of the taxes a customer withheld from a service invoice, each
// checked with its due date (the 20th of the next month, or the business
// day before) and code, read from dspImpressaoGuias and printed.
#include "forms/servicos/SelEmissaoGuiasNotaSaida.h"

#include <algorithm>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibDiasUteis.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/servicos/ImpressaoGuias.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// The constructor passes it to the base, ahead of its definition at the end of the file.
extern const DefinicaoTela SelEmissaoGuiasNotaSaida;

using RegrasNotaServico::TGuia;
using RegrasNotaServico::TTipoGuia;

namespace {

// One row per guide, in the order of the TTipoGuia values: the constructor fills FGuias by row
// number, while Controles reads it by the enum's value. A row added or moved must keep both equal,
// and the size of FGuias must follow.
const struct {
  TTipoGuia Tipo;
  // The names of the check box, date and code controls, with the check box's caption; Padrao is
  // the initial code and must be numeric, as std::stoi reads it.
  const char *Marca, *Caption, *Vencimento, *Codigo, *Padrao;
} GuiasDaTela[] = {
    {TTipoGuia::Gps, "CBGPS", "GPS", "EDVctoGPS", "ENCodigoGPS", RegrasNotaServico::CodigoGps},
    {TTipoGuia::DarfIrrf, "CBDarfIR", "Darf IRRF", "EDVctoIR", "ENCodigoIR", RegrasNotaServico::CodigoDarfIrrf},
    {TTipoGuia::DarfPisCofinsCsll, "CBDarfPisCofinsCSLL", "Darf Pis/Cofins/CSLL", "EDVctoPisCofinsCSLL",
     "ENCodigoPisCofinsCSLL", RegrasNotaServico::CodigoDarfPisCofinsCsll},
};

// A business day of the current company: neither a weekend nor one of its holidays.
bool DiaUtilGuias(TDateTime Data) {
  // DayOfWeek counts from Sunday as 1 to Saturday as 7. If the 20th is a Sunday, it gives 1 and is
  // refused, the 19th gives 7 and is refused, and Friday the 18th is accepted unless it is a
  // holiday. The holiday lookup runs only for weekdays.
  const int Dia = DayOfWeek(Data);
  return Dia != 1 && Dia != 7 && !EhFeriado(KvAmbiente().PkEmpresa(), 0, Data);
}

// Trimmed, so that a field holding only blanks counts as empty in JuntaGuias.
std::string TextoGuias(const TClientDataSet& D, const char* Campo) {
  return Utf8::Apara(D.FieldByName(Campo).AsString());
}

// The parts trimmed, each put after its separator when it is not empty.
std::string JuntaGuias(std::initializer_list<std::pair<const char*, std::string>> Partes) {
  // The separator of the first part present is dropped. "Rua A", "" and "Sala 2" give "Rua A -
  // Sala 2"; with the street empty, "10" and "Sala 2" give "10 - Sala 2".
  std::string Texto;
  for (const auto& [Separador, Parte] : Partes)
    if (!Parte.empty()) Texto += (Texto.empty() ? "" : Separador) + Parte;
  return Texto;
}

}  // namespace

// Adds the guides' controls below the fields built from the definition, then takes over the
// buttons and the keyboard. The connection and data set are only set up here; the data is read in
// Imprime.
TSelEmissaoGuiasNotaSaida::TSelEmissaoGuiasNotaSaida(TComponent* Dono)
    : TTelaGenerica(Dono, SelEmissaoGuiasNotaSaida), KvRelEmissaoGuias(std::make_unique<TKvRelatorioGuias>()) {
  ShCImpressaoGuias.ChildName = "DMImpressaoGuias";
  if (TDMClient* Cliente = DMClient()) ShCImpressaoGuias.ParentConnection = &Cliente->SCGeralLoja;
  cdsEmissaoGuias.RemoteServer = &ShCImpressaoGuias;
  cdsEmissaoGuias.ProviderName = "dspImpressaoGuias";
  // Created now because Imprime looks the parameter up by name before each reading.
  cdsEmissaoGuias.Params.CreateParam(TFieldType::ftInteger, "iPkNota");

  TWinControl& Painel = PanelDados();
  auto* Grupo = CriaEm<TGroupBox>(*this, Painel, "GBEmitirGuia");
  Grupo->SetCaption(" Emitir Guia: ");
  TDisposicao G(*Grupo, 60, 8);
  G.Em(8, 18);
  for (size_t I = 0; I < std::size(GuiasDaTela); ++I) {
    const auto& D = GuiasDaTela[I];
    TControlesGuia& C = FGuias[I];
    C.Marca = Cria<TCheckBox>(*this, D.Marca);
    C.Marca->SetCaption(D.Caption);
    C.Marca->SetChecked(true);
    // Assigned after SetChecked, so the handler can't run while this row's date and code controls
    // are still null. The kind is captured by value, as D changes with each turn of the loop.
    C.Marca->OnClick = [this, Tipo = D.Tipo](TComponent*) { MarcaGuia(Tipo); };
    G.Linha().Campo("", *C.Marca, 160);
    C.Vencimento = Cria<TKvEditDate>(*this, D.Vencimento);
    G.Campo("Vcto.", *C.Vencimento, 80);
    C.Codigo = Cria<TKvEditNum>(*this, D.Codigo);
    C.Codigo->AtribuiPicture("9999");
    C.Codigo->AtribuiAsInteger(std::stoi(D.Padrao));
    G.Campo("Código", *C.Codigo, 60);
  }
  // The group's height depends on the rows just laid out, and the panel's height below depends on
  // the group's.
  Grupo->SetHeight(G.Altura() + 10);
  TDisposicao D(Painel, 100, 8);
  D.AbaixoDoConteudo();
  D.Campo("", *Grupo, 440);
  Grupo->SetWidth(440);
  Painel.SetHeight(D.Altura());
  for (TControl* C : Grupo->Controls()) C->FinalizaCarga();

  if (auto* Serie = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_SerieNota")))
    AoSairComOutroValor(*Serie->Edit(), DataSet(), "FK_SerieNota", [this](const std::string&) {
      // The invoice lookup is filtered by the series, so another series makes the chosen invoice
      // meaningless. It is cleared, and the recalculation then finds no invoice and blanks the due
      // dates.
      TKvClientDataSet& P = DataSet();
      // The field can be written only in an editing state, so a data set that is just browsing is
      // put into edit first.
      if (P.State() == TDataSetState::dsBrowse) P.Edit();
      P.FieldByName("FK_NotaFiscalSaida").Clear();
      CalculaVencimentos();
    });
  if (auto* Nota = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_NotaFiscalSaida")))
    AoSairComOutroValor(*Nota->Edit(), DataSet(), "FK_NotaFiscalSaida",
                        [this](const std::string&) { CalculaVencimentos(); });
  // Cast to a reference because the screen can't work without this button. The definition has no
  // Execucao entry; printing starts from this handler.
  auto& BotaoImprime = dynamic_cast<TButton&>(*FindComponent("BtnConfirma"));
  BotaoImprime.SetCaption("&Imprime");
  BotaoImprime.OnClick = [this](TComponent*) { Imprime(); };
  dynamic_cast<TControl&>(*FindComponent("BtnCancela")).OnClick = [this](TComponent*) { Close(); };
  // Set after the panel has its final height, or the buttons would not fit below the added group.
  SetClientHeight(Painel.Height() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
  SetClientWidth(std::max(ClientWidth(), 470));
  // Lets the form receive keys before the focused control does, which the Escape handler relies
  // on.
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    // Only a plain Escape closes the form; with Shift, Ctrl or Alt the key goes on to the control.
    // Key is zeroed afterwards so that nothing else handles it.
    if (Shift != 0 || Key != Teclas::VK_ESCAPE) return;
    Close();
    Key = 0;
  };
}

// Defaulted here and not in the header, where TKvRelatorioGuias is only declared: the unique_ptr
// needs the complete type to delete it.
TSelEmissaoGuiasNotaSaida::~TSelEmissaoGuiasNotaSaida() = default;

TSelEmissaoGuiasNotaSaida::TControlesGuia& TSelEmissaoGuiasNotaSaida::Controles(TTipoGuia Tipo) {
  return FGuias[static_cast<int>(Tipo)];
}

// Nota counts only together with a series. Prepara(5, 0) fills in the series, leaves the invoice
// and dates empty and makes the form close after printing; Prepara(0, 0) leaves it open for
// further invoices.
void TSelEmissaoGuiasNotaSaida::Prepara(int Serie, int Nota) {
  TKvClientDataSet& P = DataSet();
  if (P.State() == TDataSetState::dsBrowse) P.Edit();
  FFechaAoImprimir = Serie != 0;
  if (Serie != 0) {
    P.FieldByName("FK_SerieNota").SetAsInteger(Serie);
    if (Nota != 0) P.FieldByName("FK_NotaFiscalSaida").SetAsInteger(Nota);
  }
  CalculaVencimentos();
}

// Runs whenever the invoice may have changed and overwrites the dates shown, typed ones included.
// No invoice, or one without an issue date, gives FEmissao 0 and empty dates.
void TSelEmissaoGuiasNotaSaida::CalculaVencimentos() {
  const int Nota = DataSet().FieldByName("FK_NotaFiscalSaida").AsInteger();
  const TValor Emissao = Nota != 0 ? ValorCampoPorPk("NOTAFISCALSAIDA", "DATAEMISSAO", Nota) : TValor();
  // Kept in a member so that MarcaGuia can compute a date again without another query.
  FEmissao = Emissao.EhNulo() ? 0 : Emissao.ComoDataHora();
  for (const TControlesGuia& C : FGuias)
    C.Vencimento->AtribuiValorData(
        C.Marca->Checked() && FEmissao != 0 ? RegrasNotaServico::VencimentoGuiaRetencao(FEmissao, DiaUtilGuias) : 0);
}

// Unchecked: no date and nothing typed; checked again: the computed date when none.
void TSelEmissaoGuiasNotaSaida::MarcaGuia(TTipoGuia Tipo) {
  // Unchecking zeroes the date, so checking again finds 0 and computes it anew; a date already
  // there is kept, and without an issue date the box stays empty. The code is only disabled and
  // keeps its text.
  TControlesGuia& C = Controles(Tipo);
  const bool Marcada = C.Marca->Checked();
  C.Vencimento->SetEnabled(Marcada);
  C.Codigo->SetEnabled(Marcada);
  if (!Marcada)
    C.Vencimento->AtribuiValorData(0);
  else if (C.Vencimento->LeValorData() == 0 && FEmissao != 0)
    C.Vencimento->AtribuiValorData(RegrasNotaServico::VencimentoGuiaRetencao(FEmissao, DiaUtilGuias));
}

std::vector<TGuia> TSelEmissaoGuiasNotaSaida::Guias() {
  // The checked guides become requests with the code and date as they stand on the screen, so what
  // the user typed prevails over the computed values.
  std::vector<RegrasNotaServico::TPedidoGuia> Pedidos;
  for (size_t I = 0; I < std::size(GuiasDaTela); ++I)
    if (FGuias[I].Marca->Checked())
      Pedidos.push_back({GuiasDaTela[I].Tipo, Utf8::Apara(FGuias[I].Codigo->Text()), FGuias[I].Vencimento->Text()});
  std::vector<TGuia> Todas;
  TKvClientDataSet& N = cdsEmissaoGuias;
  // Until Imprime has opened the data set there is nothing to read, and the list is empty.
  if (!N.Active()) return Todas;
  for (N.First(); !N.Eof(); N.Next()) {
    // The CNPJ and CPF are joined without a separator, which gives the one that is filled in when
    // the other is empty.
    const RegrasNotaServico::TNotaGuias Nota{
        .CodigoNota = static_cast<int>(N.FieldByName("CODIGONOTA").AsInteger()),
        .Emissao = N.FieldByName("DATAEMISSAO").AsDateTime(),
        .NomeCliente = TextoGuias(N, "NOMECLIENTE"),
        .DocumentoCliente = TextoGuias(N, "CNPJ") + TextoGuias(N, "CPF"),
        .NomeEmpresa = TextoGuias(N, "NOMEEMPRESA"),
        .DocumentoEmpresa = TextoGuias(N, "CNPJEMPRESA") + TextoGuias(N, "CPFEMPRESA"),
        .EnderecoEmpresa = JuntaGuias({{"", TextoGuias(N, "ENDERECOEMPRESA")},
                                       {", ", TextoGuias(N, "NUMEROEMPRESA")},
                                       {" - ", TextoGuias(N, "COMPLEMENTOEMPRESA")}}),
        .BairroCepCidadeEmpresa = JuntaGuias({{"", TextoGuias(N, "BAIRROEMPRESA")},
                                              {" ", TextoGuias(N, "CEPEMPRESA")},
                                              {" ", TextoGuias(N, "CIDADEEMPRESA")},
                                              {" ", TextoGuias(N, "UFEMPRESA")}}),
        .ValorInss = N.FieldByName("VALORINSS").AsBCD(),
        .ValorIrRetido = N.FieldByName("VALORIRRETIDO").AsBCD(),
        .ValorPisCofinsCsll = N.FieldByName("VALOROUTROSIMPSERV").AsBCD()};
    // GuiasNota decides which requests yield a guide for this invoice, so the list can be empty
    // even with guides checked.
    for (TGuia& G : RegrasNotaServico::GuiasNota(Nota, Pedidos)) Todas.push_back(std::move(G));
  }
  return Todas;
}

void TSelEmissaoGuiasNotaSaida::Imprime() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  TKvClientDataSet& P = DataSet();
  // Posts pending edits so that the invoice key read next is the one on the screen.
  if (P.State() != TDataSetState::dsBrowse) P.Post();
  // Must be set before Reabre, which runs the query with it.
  cdsEmissaoGuias.Params.ParamByName("iPkNota").Value =
      TValor::Inteiro32(P.FieldByName("FK_NotaFiscalSaida").AsInteger());
  cdsEmissaoGuias.Reabre();
  const std::vector<TGuia> Lista = Guias();
  // The Post left the data set browsing; it returns to edit before any exit below, so the user can
  // choose another invoice.
  P.Edit();
  // A cancelled or denied invoice, one without the values withheld or the guides left unchecked.
  if (Lista.empty()) {
    Mensagem("Não há guias a emitir para esta nota.", 1);
    return;
  }
  // Closes only when the printing reports success and the form was opened for a given series;
  // otherwise it stays for another try or another invoice.
  if (KvRelEmissaoGuias->ImprimeGuias(Lista) && FFechaAoImprimir) Close();
}

void AbreSelEmissaoGuiasNotaSaida(TComponent* Dono, int Serie, int Nota) {
  if (!VerificaDireito("SelEmissaoGuiasNotaSaida", TipoDireito::Acesso)) return;
  const auto Tela = std::make_unique<TSelEmissaoGuiasNotaSaida>(Dono);
  if (!Tela->Abre(0)) return;
  // Needs the data set that Abre has opened, as it writes the series and invoice into it.
  Tela->Prepara(Serie, Nota);
  ExibeModal(*Tela);
}

namespace {

namespace CTG = CamposTela;

// Changes only the control's name. The field keeps its own, so ControleDoCampo is still asked for
// FK_SerieNota and FK_NotaFiscalSaida.
DefinicaoCampo NomeadoGuias(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

// Passes the screen's series to the lookup, so the invoices offered depend on it; the constructor
// clears the invoice when the series changes.
DefinicaoCampo NotaDaSerieGuias() {
  DefinicaoCampo C =
      NomeadoGuias(CTG::Lookup("FK_NotaFiscalSaida", "Nota Fiscal", "NotasGuiasServico", true), "DbLCBNotaFiscal");
  C.ParametrosLookup = {{.Parametro = "FK_SERIENOTA", .Campo = "FK_SerieNota"}};
  return C;
}

}  // namespace

extern const DefinicaoTela SelEmissaoGuiasNotaSaida{
    .Classe = "TSelEmissaoGuiasNotaSaida",
    .Caption = "Impressão de Guias de Nota Serviço",
    .Rotina = "AbreSelEmissaoGuiasNotaSaida",
    .Argumentos = "chave da série, chave da nota",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {NomeadoGuias(CTG::Lookup("FK_SerieNota", "Série Nota", "SerieNotaServicos", true), "DbLCBSerieNota"),
               NotaDaSerieGuias()},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelEmissaoGuiasNotaSaida(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // Missing values count as 0: {12} opens series 12 with no invoice chosen, and an empty
          // list opens the form blank.
          const auto Valor = [&Valores](size_t I) { return I < Valores.size() ? Valores[I] : 0; };
          AbreSelEmissaoGuiasNotaSaida(Dono, Valor(0), Valor(1));
          return 0;
        },
};
