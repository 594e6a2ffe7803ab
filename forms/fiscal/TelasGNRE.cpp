// The GNRE forms: the issue of up to three guides of a transmitted invoice,
// the browse of the stored guides with their print, and the state's rules
// of a revenue code.
#include <string>

#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/base/DataHora.h"
#include "platform/base/Numero.h"
#include "platform/base/Currency.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

namespace {

namespace CT = CamposTela;

// A group of the issue form: its fields end in Sufixo, "Emite" fills it with
// the revenue code and the invoice's amount of that column.
struct TGrupoEmissaoGNRE {
  // Ends the names of fields and controls alike: with "ST" the value field is "ValorST", its input
  // "DBEDValorST", the tick box "DBCKEmiteST" and the group "GrpST".
  const char* Sufixo;
  const char* Caption;
  // The code written to the group's revenue field when it is ticked.
  int Receita;
  // A column of the data behind the invoice lookup, so that lookup has to supply it.
  const char* ValorNota;
};

// In the order the guides are sent.
constexpr TGrupoEmissaoGNRE GruposEmissaoGNRE[] = {
    {"ST", "ICMS - Substituição Tributária", 100099, "VALORICMSSUBSTTRIB"},
    {"DIFAL", "ICMS - Consumidor Final Não Contribuinte  de outra UF - DIFAL", 100102, "VALORICMSINTERESTUFDESTINO"},
    {"FCP", "FCP - Fundo de Combate a Pobreza", 100129, "VALORFCPUFDESTINO"},
};

// The single place where group field names are built; the form definition and the events must both
// go through it to agree on names.
std::string CampoGNRE(const char* Nome, const TGrupoEmissaoGNRE& G) { return std::string(Nome) + G.Sufixo; }

DefinicaoGrupo GrupoEmissaoGNRE(const TGrupoEmissaoGNRE& G) {
  // Makes the group's inputs required by default. "Emite" is built without it and "Convênio" takes
  // the requirement back below.
  const auto Campo = [&G](const char* Nome, const char* Caption, TTipoCampo Tipo, bool MesmaLinha) {
    return DefinicaoCampo{.Campo = CampoGNRE(Nome, G), .Caption = Caption, .Tipo = Tipo, .Obrigatorio = true,
                          .MesmaLinha = MesmaLinha};
  };
  DefinicaoCampo Emite{.Campo = CampoGNRE("Emite", G), .Caption = "Emite", .Tipo = TTipoCampo::SimNao};
  DefinicaoCampo Valor = Campo("Valor", "Valor", TTipoCampo::Numero, false);
  Valor.Picture = "999.999.999,99";
  DefinicaoCampo Convenio = Campo("Convenio", "Convênio", TTipoCampo::Numero, false);
  // Optional: an agreement number left out is sent as the integer value of the field, and
  // unticking the group sets it to 0.
  Convenio.Obrigatorio = false;
  Convenio.Digitos = 10;
  DefinicaoCampo Receita = Campo("Receita", "Receita", TTipoCampo::Lookup, true);
  Receita.Lookup = "CodigoReceitaGNRE";
  DefinicaoCampo Periodo = Campo("Periodo", "Periodo", TTipoCampo::Numero, true);
  Periodo.Digitos = 1;
  DefinicaoCampo Parcela = Campo("Parcela", "Parcela", TTipoCampo::Numero, true);
  Parcela.Digitos = 1;
  // The same-line flags lay the inputs out in three rows: the tick box; value, due date and
  // payment date; then agreement, revenue code, period, reference and instalment. Moving a field
  // here moves it on the form.
  return {.Nome = CampoGNRE("Grp", G),
          .Caption = G.Caption,
          .Campos = {Emite, Valor, Campo("Vencimento", "Vencimento", TTipoCampo::Data, true),
                     Campo("Pagamento", "Pagamento", TTipoCampo::Data, true), Convenio, Receita, Periodo,
                     Campo("Referencia", "Referência", TTipoCampo::Data, true), Parcela}};
}

// Nome must name a lookup box of the form; the pointer found is dereferenced without a test and
// another control type makes the cast throw.
TKvDbLookupComboBox& CaixaGNRE(TTelaGenerica& Tela, const std::string& Nome) {
  return dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent(Nome));
}

// The group's inputs enabled while its "Emite" is ticked; the box itself always.
void HabilitaGrupoGNRE(TTelaGenerica& Tela, const TGrupoEmissaoGNRE& G) {
  auto* Grupo = dynamic_cast<TWinControl*>(Tela.FindComponent(CampoGNRE("Grp", G)));
  // Only "S" counts as ticked; an empty field is treated like "N".
  const bool Marcado = Tela.DataSet().FieldByName(CampoGNRE("Emite", G)).AsString() == "S";
  // The check box type is left out of both calls; otherwise unticking would disable the very box
  // needed to tick the group again.
  if (Marcado) HabilitaControlesFilhos(Grupo, {"TKvDbCheckBox"});
  else DesabilitaControlesFilhos(Grupo, {"TKvDbCheckBox"});
  // The lookup stays enabled (read only) above: required only while ticked.
  TKvDbLookupComboBox& Receita = CaixaGNRE(Tela, "DBLC" + CampoGNRE("Receita", G));
  Receita.SetEnabled(Marcado);
  Receita.Kovra()->SetObrigatorio(Marcado);
}

// Ticked: the group's code, the invoice's amount, today and the invoice's
// emission; unticked: emptied. "Convênio" keeps its value when ticked.
void EmiteGrupoGNRE(TTelaGenerica& Tela, const TGrupoEmissaoGNRE& G) {
  TKvClientDataSet& L = Tela.DataSet();
  const auto F = [&](const char* Nome) -> TField& { return L.FieldByName(CampoGNRE(Nome, G)); };
  // The enabled state of the "Valor" input serves as the record of the last tick applied, as
  // HabilitaGrupoGNRE sets it at the end. Writing "S" again while it is enabled therefore returns
  // early and keeps the amounts and dates the user has typed since.
  const bool Marcado = F("Emite").AsString() == "S";
  // The box's own write on leaving it changes nothing.
  if (Marcado == dynamic_cast<TControl&>(*Tela.FindComponent("DBED" + CampoGNRE("Valor", G))).Enabled()) return;
  if (Marcado) {
    auto& Nota = CaixaGNRE(Tela, "DbLCBNFe");
    // A key of 0 means that no invoice is chosen. The group can still be ticked then, with a value
    // of 0 and an empty reference for the user to fill in.
    const bool ComNota = ChaveEscolhida(Nota) != 0;
    F("Receita").SetAsInteger(G.Receita);
    // The amount is copied at the moment of the tick. For the "ST" group and an invoice with
    // 250.00 in VALORICMSSUBSTTRIB, ReceitaST becomes 100099 and ValorST 250.00.
    if (ComNota) F("Valor").SetAsFloat(Nota.Dados().FieldByName(G.ValorNota).AsFloat());
    else F("Valor").SetAsFloat(0);
    // Today is the earliest date ConfereDataGNRE accepts, so the proposed dates pass its check.
    F("Vencimento").SetAsDateTime(Date());
    F("Pagamento").SetAsDateTime(Date());
    F("Periodo").SetAsInteger(1);
    if (ComNota) F("Referencia").SetAsDateTime(Nota.Dados().FieldByName("DATAEMISSAO").AsDateTime());
    else F("Referencia").Clear();
    F("Parcela").SetAsInteger(1);
  } else {
    F("Receita").Clear();
    F("Valor").SetAsFloat(0);
    // Dates are emptied to null, which ConfereDataGNRE lets pass, while the numeric fields go to
    // 0.
    for (const char* Data : {"Vencimento", "Pagamento", "Referencia"}) F(Data).Clear();
    for (const char* Numero : {"Convenio", "Periodo", "Parcela"}) F(Numero).SetAsInteger(0);
  }
  // The revenue field was changed by code, so its lookup box is told to show the new value.
  CaixaGNRE(Tela, "DBLC" + CampoGNRE("Receita", G)).AtualizaExibicao();
  // Has to come last: it switches the "Valor" input, whose state the test at the top compares with
  // the tick.
  HabilitaGrupoGNRE(Tela, G);
}

// A due or payment date before today refused where it was typed.
void ConfereDataGNRE(TTelaGenerica& Tela, const std::string& Campo, const char* Aviso) {
  const TField& F = Tela.DataSet().FieldByName(Campo);
  // An empty date is left to the required-field check. Today itself is accepted, as only dates
  // before it are refused.
  if (F.IsNull() || F.AsDateTime() >= Date()) return;
  Mensagem(Aviso, 1);
  // Keeps the user on the input just left, so the refused date can be corrected at once.
  Tela.MantemFoco();
}

std::vector<DefinicaoEvento> EventosEmissaoGNRE() {
  std::vector<DefinicaoEvento> Eventos{{"TSelEmissaoGNRE", "OnShow", [](TTelaGenerica& Tela) {
                                          for (const TGrupoEmissaoGNRE& G : GruposEmissaoGNRE) {
                                            // The reference is entered as month and year, unlike
                                            // the due and payment dates.
                                            dynamic_cast<TKvDbEditDate&>(
                                                *Tela.FindComponent("DBED" + CampoGNRE("Referencia", G)))
                                                .SetTipoPictureDate(dtMMAA);
                                            // Each showing starts with all groups unticked. The
                                            // write can run EmiteGrupoGNRE through the change
                                            // event; the call after it sets the enabled state in
                                            // any case.
                                            Tela.DataSet().FieldByName(CampoGNRE("Emite", G)).SetAsString("N");
                                            HabilitaGrupoGNRE(Tela, G);
                                          }
                                        }}};
  // The handlers below keep G by reference after the loop has ended. That holds because G refers
  // to an element of the constant array, which lives as long as the program; a local copy in the
  // loop would leave them dangling.
  for (const TGrupoEmissaoGNRE& G : GruposEmissaoGNRE) {
    // The click ticks the field at once, not only as the box is left.
    Eventos.push_back({"DBCK" + CampoGNRE("Emite", G), "OnClick", [&G](TTelaGenerica& Tela) {
                         const bool Marcado =
                             dynamic_cast<TCustomCheckBox&>(*Tela.FindComponent("DBCK" + CampoGNRE("Emite", G)))
                                 .Checked();
                         TField& Emite = Tela.DataSet().FieldByName(CampoGNRE("Emite", G));
                         // Written only when it differs, so one click leads to one change event.
                         // That event, not this handler, fills or empties the group.
                         if ((Emite.AsString() == "S") != Marcado) Emite.SetAsString(Marcado ? "S" : "N");
                       }});
    // A change of the tick field comes through here whether it was made by the click, the showing
    // of the form or LimpaEmissaoGNRE, so filling and emptying stay in one place.
    Eventos.push_back({"cdsParametros", CampoGNRE("Emite", G) + ".OnChange",
                       [&G](TTelaGenerica& Tela) { EmiteGrupoGNRE(Tela, G); }});
    Eventos.push_back({"DBED" + CampoGNRE("Vencimento", G), "OnExit", [&G](TTelaGenerica& Tela) {
                         ConfereDataGNRE(Tela, CampoGNRE("Vencimento", G),
                                         "A data de vencimento deve ser igual ou maior que a data atual.");
                       }});
    Eventos.push_back({"DBED" + CampoGNRE("Pagamento", G), "OnExit", [&G](TTelaGenerica& Tela) {
                         ConfereDataGNRE(Tela, CampoGNRE("Pagamento", G),
                                         "A data de pagamento deve ser igual ou maior que a data atual.");
                       }});
  }
  return Eventos;
}

// The invoice emptied and the groups unticked, which empties them.
void LimpaEmissaoGNRE(TTelaGenerica& Tela) {
  TKvClientDataSet& L = Tela.DataSet();
  // The fields can be written only in edit state, so this comes before the first change.
  L.Edit();
  L.FieldByName("FK_NotaFiscalSaida").Clear();
  CaixaGNRE(Tela, "DbLCBNFe").AtualizaExibicao();
  // The write works through the change event: a ticked group is emptied and disabled by
  // EmiteGrupoGNRE, and one already unticked is left alone by its early return.
  for (const TGrupoEmissaoGNRE& G : GruposEmissaoGNRE) L.FieldByName(CampoGNRE("Emite", G)).SetAsString("N");
}

// One guide per ticked group, in order, whatever the others answer; then
// the form emptied, also when a guide raised.
void EmiteGuiasGNRE(TTelaGenerica& Tela) {
  TKvClientDataSet& L = Tela.DataSet();
  // Read before the loop, as LimpaEmissaoGNRE empties this field at the end; all guides of one run
  // belong to this invoice.
  const int Nota = L.FieldByName("FK_NotaFiscalSaida").AsInteger();
  // An exception ends the loop. If "ST" is sent and "DIFAL" raises, "FCP" is not sent, the form is
  // emptied and the exception goes on to the caller.
  try {
    for (const TGrupoEmissaoGNRE& G : GruposEmissaoGNRE) {
      const auto F = [&](const char* Nome) -> const TField& { return L.FieldByName(CampoGNRE(Nome, G)); };
      if (F("Emite").AsString() != "S") continue;
      // The code sent is the text shown in the lookup box, not the value of the field behind it.
      // Text that is not an integer is sent as 0.
      const std::string Receita = Utf8::Apara(CaixaGNRE(Tela, "DBLC" + CampoGNRE("Receita", G)).LeText());
      TransmiteGNRE(&Tela, Nota,
                    {.Receita = static_cast<int>(TentaLeInteiro64(Receita).value_or(0)),
                     .Valor = Currency::DeDuplo(F("Valor").AsFloat()),
                     .Vencimento = F("Vencimento").AsDateTime(),
                     .Pagamento = F("Pagamento").AsDateTime(),
                     .Convenio = F("Convenio").AsInteger(),
                     .Periodo = F("Periodo").AsInteger(),
                     .Referencia = F("Referencia").AsDateTime(),
                     .Parcela = F("Parcela").AsInteger()});
    }
  } catch (...) {
    LimpaEmissaoGNRE(Tela);
    throw;
  }
  LimpaEmissaoGNRE(Tela);
}

// Used by both the issue form and the browse; the invoice lookup below filters by the field it
// fills.
DefinicaoCampo SerieGNRE() {
  DefinicaoCampo C = CT::Lookup("FK_SerieNota", "Série", "SerieNFe");
  C.Nome = "DbLCBSerieNota";
  return C;
}

// Required for the issue but optional in the browse. EmiteGrupoGNRE and LimpaEmissaoGNRE find the
// box by the name given here, so a new name has to be changed there too.
DefinicaoCampo NotaGNRE(bool Obrigatoria) {
  DefinicaoCampo C = CT::Lookup("FK_NotaFiscalSaida", "Nota Fiscal", "NotasNFeTransmitidas", Obrigatoria);
  C.Nome = "DbLCBNFe";
  C.ParametrosLookup = {{.Parametro = "FK_SERIENOTA", .Campo = "FK_SerieNota"}};
  return C;
}

// Fills the calculated status column from the stored letter; a letter other than N, T or C, or
// none, shows as empty text.
TValor DescricaoStatusGNRE(const TClientDataSet& Linha) {
  const std::string S = Linha.FieldByName("Status").AsString();
  if (S == "N") return TValor::Texto("Não Transmitida");
  if (S == "T") return TValor::Texto("Transmitida");
  if (S == "C") return TValor::Texto("Nota Cancelada");
  return TValor::Texto("");
}

}  // namespace

// The groups are listed one by one here, while the events and the sending loop over the whole
// array. A group added to the array must be added here as well, or the showing event looks for
// controls that do not exist.
extern const DefinicaoTela SelEmissaoGNRE{
    .Classe = "TSelEmissaoGNRE",
    .Caption = "Emissão da GNRE",
    .Rotina = "AbreSelEmissaoGNRE",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {SerieGNRE(), NotaGNRE(true)},
    .Grupos = {GrupoEmissaoGNRE(GruposEmissaoGNRE[0]), GrupoEmissaoGNRE(GruposEmissaoGNRE[1]),
               GrupoEmissaoGNRE(GruposEmissaoGNRE[2])},
    .Eventos = EventosEmissaoGNRE(),
    .Execucao = {.Texto = "Transmitindo GNRE.", .Executa = EmiteGuiasGNRE},
};

// The stored guides, browsed only; the print button prints the current one.
extern const DefinicaoTela CadGNRE{
    .Classe = "TCadGNRE",
    .Caption = "GNRE",
    .Rotina = "AbreCadGNRE",
    .Argumentos = "",
    .Modulo = "DMCadGNRE",
    .Provedor = "dspGNRE",
    .DataSet = "cdsGNRE",
    .Barra = {.Tabela = "GNRE",
              .Inclui = false,
              .Exclui = false,
              .Altera = false,
              .CamposPesquisa = "CodigoNota|Nota;NomeCliente|Cliente;CNPJ|CNPJ;CodigoReceita|Receita;Valor|Valor;"
                                "Vencimento|Vencimento;Pagamento|Pagamento;Convenio|Convênio;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {SerieGNRE(), NotaGNRE(false), CT::Lookup("FK_CodigoReceitaGNRE", "Receita", "CodigoReceitaGNRE"),
               CT::Numero("Valor", "Valor", "999.999.999,99"), CT::Data("Vencimento", "Vencimento", true),
               CT::Data("Pagamento", "Pagamento", true),
               {.Campo = "Convenio", .Caption = "Convênio", .Tipo = TTipoCampo::Numero, .Digitos = 10},
               {.Campo = "Periodo", .Caption = "Periodo", .Tipo = TTipoCampo::Numero, .Digitos = 1, .MesmaLinha = true},
               CT::Data("Referencia", "Referência", true),
               {.Campo = "Parcela", .Caption = "Parcela", .Tipo = TTipoCampo::Numero, .Digitos = 1, .MesmaLinha = true},
               CT::Texto("NumeroRecibo", "Número do Recibo", 50, false, 30),
               CT::Data("DataRecebimento", "Data / Hora Recbto"), CT::Mascara("HoraRecebimento", "", 8, "99:99:99", true),
               CT::Texto("CalcDescrStatus", "Status", 20)},
    .Colunas = {{.Campo = "CodigoNota", .Titulo = "Nota", .Largura = 9},
                {.Campo = "NomeCliente", .Titulo = "Cliente", .Largura = 40},
                {.Campo = "CodigoReceita", .Titulo = "Receita", .Largura = 8},
                {.Campo = "Vencimento", .Titulo = "Vcto", .Largura = 10},
                {.Campo = "Pagamento", .Titulo = "Pgto", .Largura = 10},
                {.Campo = "Valor", .Titulo = "Valor", .Largura = 14},
                {.Campo = "CalcDescrStatus", .Titulo = "Status", .Largura = 16}},
    .Botoes = {{"BtnImprime", "&Imprime"}},
    .Eventos = {{"TCadGNRE", "OnShow",
                 [](TTelaGenerica& Tela) {
                   // Shows the stored reference as month and year, the same way as it is entered
                   // in the issue form.
                   dynamic_cast<TKvDbEditDate&>(*Tela.FindComponent("DBEDReferencia")).SetTipoPictureDate(dtMMAA);
                 }},
                {"cdsGNRE", "AfterOpen",
                 [](TTelaGenerica& Tela) {
                   // Orders by receipt number only when no order is set, so one chosen earlier
                   // survives a reopening of the data set.
                   if (Tela.DataSet().IndexFieldNames().empty()) Tela.DataSet().SetIndexFieldNames("NumeroRecibo");
                 }},
                {"BtnImprime", "OnClick",
                 [](TTelaGenerica& Tela) {
                   // Without an open data set and a current row there is no key to print, and the
                   // click does nothing.
                   if (Tela.DataSet().Active() && !Tela.DataSet().IsEmpty())
                     ImprimeGNRE(&Tela, Tela.DataSet().FieldByName("PK").AsInteger());
                 }}},
    .Calculados = {{.Campo = "CalcDescrStatus", .Tamanho = 20, .Calcula = DescricaoStatusGNRE}},
};

// The variable carries the prefix "Tela" because the name without it is that of the function
// called at the end. Showing the form proposes 100099, the code of the "ST" group above, and the
// user may type another of up to 6 digits.
extern const DefinicaoTela TelaConsultaConfigUFGNRE{
    .Classe = "TConsultaConfigUFGNRE",
    .Caption = "Consulta Configuração da UF - GNRE",
    .Rotina = "AbreConsultaConfigUFGNRE",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {{.Campo = "Receita", .Caption = "Código da Receita", .Tipo = TTipoCampo::Numero, .Nome = "EdReceita",
                .Obrigatorio = true, .Digitos = 6},
               {.Campo = "UF", .Caption = "UF", .Tipo = TTipoCampo::Lookup, .Nome = "DbLCBUF", .Tamanho = 2,
                .TamanhoDigitado = 10, .Lookup = "SiglasEstados"}},
    .Eventos = {{"TConsultaConfigUFGNRE", "OnShow",
                 [](TTelaGenerica& Tela) { Tela.DataSet().FieldByName("Receita").SetAsInteger(100099); }}},
    .Execucao = {.Texto = "Transmitindo GNRE.",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       // The state is passed as the trimmed text of the lookup box, while the
                       // revenue code comes from the field as an integer.
                       ConsultaConfigUFGNRE(&Tela, Utf8::Apara(CaixaGNRE(Tela, "DbLCBUF").LeText()),
                                            Tela.DataSet().FieldByName("Receita").AsInteger());
                     }},
};
