// The single-operation forms of the NF-e: a series and an invoice of the
// form's condition chosen (or the voiding's range, or the emission form),
// the operation run on "&Confirma" under the wait window.
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/CamposOperacoesDFe.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/base/DataHora.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

namespace {

namespace CT = CamposTela;

DefinicaoCampo SerieOperacaoNFe(bool Obrigatoria = false) {
  DefinicaoCampo C = CT::Lookup("FK_SerieNota", "Série", "SerieNFe", Obrigatoria);
  C.Nome = "DbLCBSerieNota";
  return C;
}

// The invoice of the series above it, of the lookup's condition.
DefinicaoCampo NotaOperacaoNFe(const char* Lookup) {
  DefinicaoCampo C = CT::Lookup("FK_NotaFiscalSaida", "Nota Fiscal (NFe)", Lookup, true);
  C.Nome = "DbLCBNFe";
  C.ParametrosLookup = {{.Parametro = "FK_SERIENOTA", .Campo = "FK_SerieNota"}};
  return C;
}

// The reason memo: 100 characters, as the invoice and the voiding store it;
// Enter does not break its lines.
DefinicaoCampo MotivoOperacaoNFe(const char* Caption) {
  DefinicaoCampo C = CT::Obrigatorio(CT::Memo("Justificativa", Caption, 100, 60));
  C.Nome = "MMObservacao";
  return C;
}

TKvDbLookupComboBox& CaixaNFe(TTelaGenerica& Tela) {
  return dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent("DbLCBNFe"));
}

int NotaEscolhidaNFe(TTelaGenerica& Tela) { return Tela.DataSet().FieldByName("FK_NotaFiscalSaida").AsInteger(); }

std::string ChaveDaNotaNFe(int PkNota) {
  const TValor Chave = ValorCampoPorPk("NOTAFISCALSAIDA", "CHAVENFE", PkNota);
  return Chave.EhNulo() ? std::string() : Chave.ComoTexto();
}

// The authorisation instant of the invoice shown; empty without one.
void MostraRecebimentoNFe(TTelaGenerica& Tela) {
  TKvClientDataSet& L = Tela.DataSet();
  TField& Data = L.FieldByName("DataRecebimentoNFe");
  TField& Hora = L.FieldByName("HoraRecebimentoNFe");
  auto& Caixa = CaixaNFe(Tela);
  TKvClientDataSet& Linha = Caixa.Dados();
  if (ChaveEscolhida(Caixa) == 0 || !Linha.Active() || Linha.IsEmpty()) {
    Data.Clear();
    Hora.SetAsString("");
    return;
  }
  const TField& Recebida = Linha.FieldByName("DATARECEBIMENTONFE");
  if (Recebida.IsNull()) Data.Clear();
  else Data.SetAsDateTime(Recebida.AsDateTime());
  const TField& Hora2 = Linha.FieldByName("HORARECEBIMENTONFE");
  Hora.SetAsString(Hora2.IsNull() ? std::string() : FormatDateTime("hh:nn:ss", Hora2.AsDateTime()));
}

void SoLeituraNFe(TTelaGenerica& Tela, const char* Nome) {
  auto& E = dynamic_cast<TCustomEdit&>(*Tela.FindComponent(Nome));
  E.SetReadOnly(true);
  E.SetTabStop(false);
}

// The series' key and that invoice number's key in the current company; 0 when none.
int NotaDoNumeroNFe(int PkSerie, int Numero) {
  auto Nota = ConsultaTela("Fiscal.NotaPorNumero");
  Nota->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Nota->Params.ParamByName("FK_SERIENOTA").Value = TValor::Inteiro32(PkSerie);
  Nota->Params.ParamByName("CODIGONOTA").Value = TValor::Inteiro32(Numero);
  Nota->Abre();
  return Nota->IsEmpty() ? 0 : Nota->FieldByName("PK").AsInteger();
}

void AtualizaCaixasNFe(TTelaGenerica& Tela, std::initializer_list<const char*> Nomes) {
  for (const char* Nome : Nomes) dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent(Nome)).AtualizaExibicao();
}

// "Nota Inicial" above "Nota Final", and no more than 2000 numbers.
void ConfereFaixaInutilizacao(TTelaGenerica& Tela) {
  TKvClientDataSet& L = Tela.DataSet();
  const int Inicial = L.FieldByName("NotaInicial").AsInteger(), Final = L.FieldByName("NotaFinal").AsInteger();
  const char* Aviso = nullptr;
  if (Inicial > Final) Aviso = "Nota Inicial não pode ser maior que a Nota Final.";
  else if (Final - Inicial >= 2000)
    Aviso = "O intervalo de notas a serem inutilizadas não pode ser superior a 2000 números.";
  if (!Aviso) return;
  Mensagem(Aviso, 1);
  Tela.MantemFoco();
}

int ValorAberturaNFe(const std::vector<int>& Valores, size_t I) { return I < Valores.size() ? Valores[I] : 0; }

}  // namespace

extern const DefinicaoTela CancelaNFeTela;
extern const DefinicaoTela InutilizaNFeTela;

extern const DefinicaoTela CancelaNFeTela{
    .Classe = "TCancelaNFe",
    .Caption = "Cancelamento de  NF-e Emitida",
    .Rotina = "AbreCancelaNFe",
    .Argumentos = "série, número, justificativa",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {SerieOperacaoNFe(), NotaOperacaoNFe("NotasNFeAutorizadas"),
               MotivoOperacaoNFe("Motivo do Cancelamento"),
               {.Campo = "DataRecebimentoNFe", .Caption = "Data / Hora Recbto", .Tipo = TTipoCampo::Data,
                .Nome = "EDDataRecbtoNFe"},
               {.Campo = "HoraRecebimentoNFe", .Nome = "EDHoraRecbtoNFe", .Tamanho = 8, .MesmaLinha = true}},
    .Eventos = {{"TCancelaNFe", "OnShow",
                 [](TTelaGenerica& Tela) {
                   LimitaMotivo(Tela);
                   SoLeituraNFe(Tela, "EDDataRecbtoNFe");
                   SoLeituraNFe(Tela, "EDHoraRecbtoNFe");
                 }},
                {"DbLCBNFe", "OnExit", MostraRecebimentoNFe},
                {"MMObservacao", "OnExit", ConfereMotivoCancelamento}},
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          AbreCancelaNFeJustificada(Dono, ValorAberturaNFe(Valores, 0), ValorAberturaNFe(Valores, 1), "");
          return 0;
        },
    .Execucao = {.Texto = "Realizando Cancelamento de NF-e.",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       TKvClientDataSet& L = Tela.DataSet();
                       // Emptied for the next one, cancelled or not.
                       const auto Limpa = [&Tela, &L] {
                         L.Edit();
                         L.FieldByName("FK_NotaFiscalSaida").Clear();
                         L.FieldByName("Justificativa").SetAsString("");
                         AtualizaCaixasNFe(Tela, {"DbLCBNFe"});
                         MostraRecebimentoNFe(Tela);
                       };
                       ExecutaELimpa(
                           [&] { CancelaNFe(&Tela, NotaEscolhidaNFe(Tela), L.FieldByName("Justificativa").AsString()); },
                           Limpa);
                     }},
};

void AbreCancelaNFeJustificada(TComponent* Dono, int Serie, int Numero, const std::string& Justificativa) {
  AbreOperacaoPreenchida(CancelaNFeTela, Dono, [&](TTelaGenerica& Tela) {
    if (Serie == 0) return;
    TKvClientDataSet& L = Tela.DataSet();
    L.FieldByName("FK_SerieNota").SetAsInteger(Serie);
    if (const int Nota = NotaDoNumeroNFe(Serie, Numero)) L.FieldByName("FK_NotaFiscalSaida").SetAsInteger(Nota);
    L.FieldByName("Justificativa").SetAsString(Justificativa);
    AtualizaCaixasNFe(Tela, {"DbLCBSerieNota", "DbLCBNFe"});
    MostraRecebimentoNFe(Tela);
  });
}

extern const DefinicaoTela InutilizaNFeTela{
    .Classe = "TInutilizaNFe",
    .Caption = "Inutilização de  NF-e",
    .Rotina = "AbreInutilizaNFe",
    .Argumentos = "série, número inicial, número final",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {SerieOperacaoNFe(true),
               {.Campo = "NotaInicial", .Caption = "Nota Inicial", .Tipo = TTipoCampo::Numero, .Nome = "ENNotaInicial",
                .Obrigatorio = true, .Digitos = 9},
               {.Campo = "NotaFinal", .Caption = "Nota Final", .Tipo = TTipoCampo::Numero, .Nome = "ENNotaFinal",
                .Obrigatorio = true, .Digitos = 9, .MesmaLinha = true},
               {.Campo = "Ano", .Caption = "Ano", .Tipo = TTipoCampo::Numero, .Nome = "EDAno", .Obrigatorio = true,
                .Digitos = 4, .MesmaLinha = true},
               MotivoOperacaoNFe("Motivo da Inutilização")},
    .Eventos = {{"TInutilizaNFe", "OnShow",
                 [](TTelaGenerica& Tela) {
                   LimitaMotivo(Tela);
                   Tela.DataSet().FieldByName("Ano").SetAsInteger(DecodeDate(Date()).Ano);
                 }},
                {"ENNotaFinal", "OnExit", ConfereFaixaInutilizacao},
                {"MMObservacao", "OnExit", ConfereMotivoCancelamento}},
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          return AbreOperacaoPreenchida(InutilizaNFeTela, Dono, [&](TTelaGenerica& Tela) {
            TKvClientDataSet& L = Tela.DataSet();
            if (const int Serie = ValorAberturaNFe(Valores, 0)) L.FieldByName("FK_SerieNota").SetAsInteger(Serie);
            L.FieldByName("NotaInicial").SetAsInteger(ValorAberturaNFe(Valores, 1));
            L.FieldByName("NotaFinal").SetAsInteger(ValorAberturaNFe(Valores, 2));
            AtualizaCaixasNFe(Tela, {"DbLCBSerieNota"});
          });
        },
    .Execucao = {.Texto = "Realizando Inutilização de NF-e.",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       TKvClientDataSet& L = Tela.DataSet();
                       TKvClientDataSet& Serie =
                           dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent("DbLCBSerieNota")).Dados();
                       const std::string Numero = Utf8::Apara(Serie.FieldByName("SERIENOTAFISCAL").AsString());
                       const auto Limpa = [&L] {
                         L.Edit();
                         L.FieldByName("NotaInicial").SetAsInteger(0);
                         L.FieldByName("NotaFinal").SetAsInteger(0);
                         L.FieldByName("Justificativa").SetAsString("");
                       };
                       ExecutaELimpa(
                           [&] {
                             InutilizaNumeracaoNFe(&Tela, L.FieldByName("FK_SerieNota").AsInteger(), 55,
                                                   static_cast<int>(TentaLeInteiro64(Numero).value_or(0)),
                                                   L.FieldByName("Ano").AsInteger(),
                                                   L.FieldByName("NotaInicial").AsInteger(),
                                                   L.FieldByName("NotaFinal").AsInteger(),
                                                   L.FieldByName("Justificativa").AsString());
                           },
                           Limpa);
                     }},
};

extern const DefinicaoTela ConsultaNFeTela{
    .Classe = "TConsultaNFe",
    .Caption = "Consulta NF-e Emitida",
    .Rotina = "AbreConsultaNFe",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {SerieOperacaoNFe(), NotaOperacaoNFe("NotasNFeEnviadas")},
    .Execucao = {.Texto = "Realizando Consulta de NF-e.",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       const int Nota = NotaEscolhidaNFe(Tela);
                       ConsultaNFe(&Tela, ChaveDaNotaNFe(Nota), "", Nota, true);
                     }},
};

extern const DefinicaoTela VerificaStatusNFeTela{
    .Classe = "TVerificaStatusNFe",
    .Caption = "Verifica Status Servidor NF-e",
    .Rotina = "AbreVerificaStatusNFe",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {{.Campo = "FormaEmissao", .Caption = "Forma de Emissão", .Tipo = TTipoCampo::Opcoes,
                .Nome = "RGFormaEmissao",
                .Opcoes = {{"Normal - Estadual", "0"}, {"Federal - SVC", "1"}, {"Federal - DPEC", "2"}}}},
    .Eventos = {{"TVerificaStatusNFe", "OnShow",
                 [](TTelaGenerica& Tela) { Tela.DataSet().FieldByName("FormaEmissao").SetAsString("0"); }}},
    .Execucao = {.Texto = "Analisando Status do Servidor da NF-e.",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       constexpr TdfTipoEmissao Formas[] = {teNormal, teSVCAN, teDPEC};
                       const std::string Item = Tela.DataSet().FieldByName("FormaEmissao").AsString();
                       const int I = Item == "1" ? 1 : Item == "2" ? 2 : 0;
                       ConsultaStatusServicoNFe(&Tela, Formas[I], true);
                     }},
};

extern const DefinicaoTela LeAprovacaoNFeTela{
    .Classe = "TLeAprovacaoNFe",
    .Caption = "Le Aprovação da NF-e",
    .Rotina = "AbreLeAprovacaoNFe",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {SerieOperacaoNFe(), NotaOperacaoNFe("NotasNFeComChave"),
               {.Campo = "Imprime", .Caption = "Imprime Danfe e Envia e-mail", .Tipo = TTipoCampo::SimNao,
                .Nome = "CBImprime"}},
    .Eventos = {{"TLeAprovacaoNFe", "OnShow",
                 [](TTelaGenerica& Tela) { Tela.DataSet().FieldByName("Imprime").SetAsString("S"); }}},
    .Execucao = {.Texto = "Realizando Consulta de NF-e.",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       LeAprovacaoNFe(&Tela, NotaEscolhidaNFe(Tela),
                                      Tela.DataSet().FieldByName("Imprime").AsString() == "S");
                     }},
};

extern const DefinicaoTela LeAprovacaoCCeTela{
    .Classe = "TLeAprovacaoCCe",
    .Caption = "Le Aprovação da CC-e",
    .Rotina = "AbreLeAprovacaoCCe",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {SerieOperacaoNFe(), NotaOperacaoNFe("NotasNFeCCePendente")},
    .Grupos = {{.Nome = "GrpSequencia",
                .Campos = {{.Campo = "Sequencia", .Caption = "Número da Sequência", .Tipo = TTipoCampo::Numero,
                            .Nome = "ENNumeroDaSequencia", .Digitos = 2}},
                .Notas = {"Zero para todas as Sequências"}}},
    .Execucao = {.Texto = "Realizando Consulta da CC-e.",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       LeAprovacaoCCe(&Tela, NotaEscolhidaNFe(Tela),
                                      Tela.DataSet().FieldByName("Sequencia").AsInteger());
                     }},
};

extern const DefinicaoTela RecriaArqXMLNFeAprovadoTela{
    .Classe = "TRecriaArqXMLNFeAprovado",
    .Caption = "Recria Arquivo XML da NF-e Aprovada",
    .Rotina = "AbreRecriaArqXMLNFeAprovado",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {SerieOperacaoNFe(), NotaOperacaoNFe("NotasNFeEnviadas")},
    .Execucao = {.Texto = "Recriando Arquivo XML da NF-e.",
                 .Executa = [](TTelaGenerica& Tela) { RecriaXMLNFeAprovada(&Tela, NotaEscolhidaNFe(Tela)); }},
};
