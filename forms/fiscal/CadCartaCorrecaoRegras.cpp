/*
 * Holds the rules that the correction letter's screen calls from its event table, each one working
 * only on the screen it is handed. Two questions steer most of them: whether the chosen series is
 * of model 55, which parts the electronic letter from the paper one, and whether the letter has a
 * protocol, which closes it to change and deletion. A new letter is stamped with date and time,
 * takes its sequence and irregularities from the invoice's last letter, is checked on leaving the
 * fields and on saving, and is then transmitted or printed. No state is kept between calls; all of
 * it lives in the datasets and lookup boxes.
 */
#include "forms/fiscal/CadCartaCorrecaoRegras.h"

#include <cmath>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbComboBox1.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/fiscal/ConversoesDFe.h"

namespace RegrasCadCartaCorrecao {

namespace {

TKvDbLookupComboBox& CaixaCarta(TTelaGenerica& Tela, const char* Nome) {
  return dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent(Nome));
}

TKvClientDataSet& Irregularidades(TTelaGenerica& Tela) { return *Tela.DataSetPorNome("cdsIrregularidades"); }

// The protocol is the only mark of a transmitted letter; one made of blanks counts as none.
bool Transmitida(TTelaGenerica& Tela) {
  return !Utf8::Apara(Tela.DataSet().FieldByName("ProtocoloCCe").AsString()).empty();
}

// The letter's time as typed: an invalid or empty one is midnight.
double HoraDaCarta(const TField& Hora) {
  if (Hora.IsNull()) return 0;
  const double H = Hora.AsDateTime();
  // Drops the day and keeps the fraction, so a field holding 45000.75 gives 0.75, which is 18:00.
  return H - std::floor(H);
}

}  // namespace

bool SerieNFe(TTelaGenerica& Tela) {
  TKvDbLookupComboBox& Serie = CaixaCarta(Tela, "DBLCBSerie");
  // With no series chosen the answer is false, so callers take the paper path.
  if (ChaveEscolhida(Serie) == 0) return false;
  return Utf8::Apara(Serie.Dados().FieldByName("CODIGOMODELODF").AsString()) == "55";
}

void NovaCarta(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Tela.DataSet();
  // The clock is read once: two readings around midnight could join one day's date with the other
  // day's time.
  const TDateTime Agora = Now();
  C.FieldByName("DataEmissao").SetAsDateTime(std::floor(Agora));
  C.FieldByName("HoraEmissao").SetAsDateTime(Agora - std::floor(Agora));
}

void CopiaIrregularidadesUltimaCarta(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Tela.DataSet();
  TKvClientDataSet Ultima;
  Ultima.RemoteServer = &Tela.Modulo();
  Ultima.ProviderName = "dspCopiaIrregularidades";
  Ultima.FetchParams();
  Ultima.Params.ParamByName("iPkNFSaida").Value = TValor::Inteiro32(C.FieldByName("FK_NOTAFISCALSAIDA").AsInteger());
  Ultima.Abre();
  // Written before the question below, so the letter is numbered even if the user keeps the
  // present irregularities. An invoice with no letter yet gives 0 + 1 = 1; after a letter numbered
  // 2 comes 3.
  C.FieldByName("NumeroSequenciaCCe")
      .SetAsInteger((Ultima.IsEmpty() ? 0 : Ultima.FieldByName("NumeroSequenciaCCe").AsInteger()) + 1);
  TKvClientDataSet& I = Irregularidades(Tela);
  if (!I.IsEmpty() && Mensagem("Deseja apagar as Irregularidades lançadas ?", 3, bmSim) != mrYes) return;
  while (!I.IsEmpty()) {
    I.First();
    I.Delete();
  }
  for (Ultima.First(); !Ultima.Eof(); Ultima.Next()) {
    // A row with no code has no irregularity to copy, though it may still have supplied the
    // sequence above.
    if (Ultima.FieldByName("Codigo").IsNull()) continue;
    I.Append();
    // Each copied row gets a key of its own and is tied to the new letter, leaving the source
    // letter's rows untouched.
    I.FieldByName("Pk").SetAsInteger(LeGenerator("G_IRREGULARIDADESCARTACORRECAO"));
    I.FieldByName("FK_CARTACORRECAO").SetAsInteger(C.Pk());
    // Codigo must come first: setting it fires MudaCodigo, which writes the list's description for
    // codes up to 19, and the copied Descricao then replaces it.
    for (const char* Campo : {"Codigo", "Descricao", "Retificacao"})
      I.FieldByName(Campo).SetValue(Ultima.FieldByName(Campo).Value());
    I.Post();
  }
  I.First();
}

void ConfereNota(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Tela.DataSet();
  // An NF-e may have several letters, told apart by their sequence, so only a paper invoice goes
  // on to the search.
  if (C.FieldByName("FK_NOTAFISCALSAIDA").IsNull() || SerieNFe(Tela)) return;
  // The letter's own key is left out, or editing a saved letter would find itself.
  if (ExisteCodigo("CARTACORRECAO", "FK_NOTAFISCALSAIDA", C.FieldByName("FK_NOTAFISCALSAIDA").AsString(),
                   {.PkDiferente = C.Pk()}, "", nullptr, false)) {
    Mensagem("Já existe Carta de Correção para esta Nota.", 1);
    Tela.MantemFoco();
  }
}

void ValidaDataHoraEmissao(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Tela.DataSet();
  TKvDbLookupComboBox& Nota = CaixaCarta(Tela, "DbLCBNota");
  // Without an invoice or a date there is nothing to compare, and the exit is allowed.
  if (ChaveEscolhida(Nota) == 0 || C.FieldByName("DataEmissao").IsNull()) return;
  const TField& Recebimento = Nota.Dados().FieldByName("DATARECEBIMENTONFE");
  const TField& HoraRecebimento = Nota.Dados().FieldByName("HORARECEBIMENTONFE");
  // An invoice with no receipt date counts from day 0, so a letter with a present-day date passes.
  const double Autorizacao =
      (Recebimento.IsNull() ? 0 : std::floor(Recebimento.AsDateTime())) + HoraDaCarta(HoraRecebimento);
  // Rounded to seconds, 10:00 is 36000 on both sides and equal instants pass; a letter of 09:59 on
  // the same day gives 35940 and is refused.
  const double Carta = std::floor(C.FieldByName("DataEmissao").AsDateTime()) + HoraDaCarta(C.FieldByName("HoraEmissao"));
  // Compared to the second: the times travel as fractions of a day.
  if (std::llround(Autorizacao * 86400) <= std::llround(Carta * 86400)) return;
  Mensagem("A Data/Hora de Emissão da Carta de Correção (CC-e) não pode ser inferior a Data/Hora de Transmissão da "
           "NF-e.",
           1);
  Tela.MantemFoco();
}

void HabilitaDescricao(TTelaGenerica& Tela) {
  TKvClientDataSet& I = Irregularidades(Tela);
  // Codes up to 19 carry the list's text, so the box opens only from 20 on; with no row it stays
  // closed.
  const bool Livre = I.Active() && !I.IsEmpty() && I.FieldByName("Codigo").AsInteger() > 19;
  auto* Descricao = dynamic_cast<TWinControl*>(Tela.FindComponent("DBECDescricao"));
  Descricao->SetEnabled(Livre);
  Descricao->SetTabStop(Livre);
}

void MudaCodigo(TTelaGenerica& Tela) {
  TKvClientDataSet& I = Irregularidades(Tela);
  // The leading zero makes the text comparison agree with the numbers: 9 becomes "09" and is below
  // "19", while a bare "9" would sort after it.
  const TField& Codigo = I.FieldByName("Codigo");
  // Compared as the list's two-digit text.
  const std::string Texto = Codigo.IsNull() ? std::string() : (Codigo.AsInteger() < 10 ? "0" : "") + Codigo.AsString();
  if (!Texto.empty() && Texto <= "19" && (I.State() == TDataSetState::dsInsert || I.State() == TDataSetState::dsEdit))
    I.FieldByName("Descricao").SetAsString(DescricaoItem(DescricoesIrregularidades()[Codigo.AsInteger() - 1]));
  HabilitaDescricao(Tela);
}

void ConfereGravacao(TTelaGenerica& Tela) {
  if (!Irregularidades(Tela).IsEmpty()) return;
  Mensagem("Irregularidade não informada.", 1);
  // Showing the message does not stop the save; this call on the button does.
  Tela.Barra().BotaoGrava()->InterrompeProcesso();
}

void ConsultaTransmite(TTelaGenerica& Tela) {
  // The record is read again first, so the test for a protocol below sees what is stored now and
  // not what the screen loaded earlier.
  if (!SerieNFe(Tela) || !Tela.Barra().RecarregaRegistro()) return;
  TKvClientDataSet& C = Tela.DataSet();
  if (Transmitida(Tela)) {
    ConsultaNFe(&Tela, C.FieldByName("ChaveNFe").AsString(), "", 0, true);
    return;
  }
  if (Mensagem("Deseja transmitir CC-e / Imprimir Carta de Correção ?", 3, bmSim) != mrYes) return;
  // The key is taken before the wait, as the record is reloaded inside it.
  const int Pk = C.Pk();
  ExecutaAguardandoMetodo(&Tela, "Transmitindo CC-e.", [&Tela, Pk] {
    try {
      TransmiteCCe(&Tela, Pk);
    } catch (...) {
      // The record is reloaded after a failure too, and the exception goes on to the caller.
      Tela.Barra().RecarregaRegistro();
      throw;
    }
    Tela.Barra().RecarregaRegistro();
  });
  Tela.Barra().RecarregaRegistro();
}

void AposGravar(TTelaGenerica& Tela) {
  // Saving leads straight on: an NF-e letter is offered for transmission, and a paper letter is
  // printed once its record can be loaded.
  if (SerieNFe(Tela)) return ConsultaTransmite(Tela);
  if (Tela.Barra().CarregaRegistroAtual(true, false)) ImprimeCartaPapel(Tela);
}

void ConfereAlteracao(TTelaGenerica& Tela) {
  if (!Transmitida(Tela)) return;
  Mensagem("Carta de Correção já transmitida.", 1);
  Tela.Barra().BotaoAltera()->InterrompeProcesso();
}

void ConfereExclusao(TTelaGenerica& Tela) {
  if (!Transmitida(Tela)) return;
  Mensagem("Carta de Correção já transmitida.", 1);
  Tela.Barra().BotaoExclue()->InterrompeProcesso();
}

void HabilitaBotoes(TTelaGenerica& Tela, bool Edicao) {
  // Both buttons work on the stored letter, so they are off while one is being edited.
  for (const char* Nome : {"BtnNFe", "BtnEmailArquivoXML"})
    dynamic_cast<TControl&>(*Tela.FindComponent(Nome)).SetEnabled(!Edicao);
}

void EnviaEmail(TTelaGenerica& Tela) {
  if (!Tela.DataSet().Active() || Tela.DataSet().IsEmpty()) return;
  if (!Transmitida(Tela)) return Mensagem("CC-e não transmitida.", 1), void();
  EnviaEmailCCe(&Tela, Tela.DataSet().Pk());
}

}  // namespace RegrasCadCartaCorrecao
