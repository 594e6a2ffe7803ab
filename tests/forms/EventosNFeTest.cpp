// The NF-e's events and the voiding on the operations form over the real
// module, the authority played by the local fake HTTPS services: the
// correction letter sent and read back, the cancellation, the voiding of a
// range, the incoming invoice's query and the authorised XML written anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Lib/printing/KvRelatorio.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/data/Valor.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "regras/fiscal/CaminhosXML.h"
#include "tests/forms/AutoridadeNFeTeste.h"
#include "tests/forms/RegrasNFeTeste.h"

namespace {

// The two lines that open the log of each operation tested here. The log parts its lines with a
// bare carriage return, so expected texts use \r and not \n.
const std::string CabecalhoEventosNFe = "Ambiente.........: Homologação\rVersão Aplicativo: SP_NFE_PL009_V4\r";

// Adds to the base fixture an invoice already authorised, the rows of correction letters, the
// replies to events, and ways to read back what the fake services received.
class EventosNFe : public TAutoridadeNFeTeste {
protected:
  // The base comes first, since it prepares the session and the invoice used here. Status 'T' with
  // a protocol makes invoice 1 an authorised one, the starting point for letters and
  // cancellations; Chave is kept because replies and file paths are built from it.
  void SetUp() override {
    TAutoridadeNFeTeste::SetUp();
    Chave = NotaComChave();
    Sessao.Executa({"update NOTAFISCALSAIDA set FORMAEMISSAONFE = 1, STATUSNOTA = 'T',"
                    " PROTOCOLONFE = '135240000000001' where PK = 1"});
  }

  // The invoice's NF-e filed where the letters' printouts read it.
  void ArquivaNFe() {
    // Uses a form of its own, gone at the end of the method, so the form under test starts with no
    // invoice loaded. The XML is generated from the database row and is not sent anywhere.
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.AbreNotaFiscal(1);
    Form.PreencheNFe();
    NotaFiscal& Nota = Form.NFe.Notas().PegaItemNFe(0);
    Nota.GeraXml();
    const fs::path Arquivo = MontaCaminhoXMLNFe(Xml(), Emissao, Chave);
    // The month's folder may not exist yet, above all after a test has removed the whole xml
    // folder.
    fs::create_directories(Arquivo.parent_path());
    Nota.GravaXmlNFe(Arquivo.filename().string(), Arquivo.parent_path().string());
  }

  // Letter Pk of sequence Sequencia, issued on 04/06/2024 at 09:00, with
  // one irregularity of its own description.
  void Carta(int Pk, int Sequencia, const std::string& Retificacao = "AZUL MARINHO") {
    // The irregularity's key is ten times the letter's, so letters 1, 2 and 3 use 10, 20 and 30
    // and a test can add 11 as a second line of letter 1. Retificacao is put between quotes
    // unescaped.
    Sessao.Executa({"insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, DATAEMISSAO, HORAEMISSAO, NUMEROSEQUENCIACCE)"
                    " values (" + std::to_string(Pk) + ", 1, date '2024-06-04', time '09:00:00', " +
                        std::to_string(Sequencia) + ")",
                    "insert into IRREGULARIDADESCARTACORRECAO (PK, FK_CARTACORRECAO, CODIGO, DESCRICAO, RETIFICACAO)"
                    " values (" + std::to_string(Pk * 10) + ", " + std::to_string(Pk) + ", 22, 'Cor', '" +
                        Retificacao + "')"});
  }

  // Two statuses travel in one reply: StatusLote answers for the lot as a whole, cStat for the
  // event inside it. The defaults describe a correction letter in a lot that was processed, so
  // most tests vary cStat alone.
  void RespondeEvento(int Sequencia, int cStat, const char* Tipo = "110110", int StatusLote = 128) {
    Estado->Responde("POST", CaminhoEvento, "",
                     {200, Envelope("nfeResultMsg",
                                    RetornoEventos(RespostaEvento(Chave, Sequencia, cStat, Tipo), StatusLote))});
  }

  // The signed events of the event lots the state received, in order.
  std::vector<std::string> EventosRecebidos() const {
    // Takes the text exactly as it was sent, signature included, so it can be put back into a
    // later reply. The request bodies are searched for the first event only, which is enough where
    // each lot carries one.
    std::vector<std::string> Eventos;
    for (const TRequisicaoRecebida& R : Estado->Recebidas()) {
      if (R.Caminho != CaminhoEvento) continue;
      // The blank after the name keeps longer element names that begin the same way from matching.
      const size_t Inicio = R.Corpo.find("<evento ");
      const size_t Fim = R.Corpo.find("</evento>");
      // The 9 is the length of the closing tag, which is kept in the piece.
      if (Inicio != std::string::npos && Fim != std::string::npos)
        Eventos.push_back(R.Corpo.substr(Inicio, Fim + 9 - Inicio));
    }
    return Eventos;
  }

  // Counts over the requests of the fixture's Recebidas(), not over Estado's alone, so that a
  // request to another of the services would show up too. Each comparison adds 0 or 1.
  size_t RecebidasEm(const char* Caminho) const {
    size_t N = 0;
    for (const TRequisicaoRecebida& R : Recebidas()) N += R.Caminho == Caminho;
    return N;
  }

  std::string Xml() const { return (Pasta / "xml").string(); }
  std::string Chave;
  const TDateTime Emissao = EncodeDate(2024, 3, 5);  // of invoice 1
};

// The fixed conditions of use of the correction letter's schema.
std::string CondicaoUsoDoEsquema() {
  // Reads the wording from the schema itself, so the test follows the schema and holds no copy of
  // the text. The 7 skips the attribute's name, equals sign and opening quote; the text ends
  // before the next quote.
  const std::string Esquema = LeArquivo(fs::path(KV_ESQUEMAS_NFE) / "e110110_v1.00.xsd");
  const size_t Inicio = Esquema.find("value=\"A Carta de Correcao") + 7;
  return Esquema.substr(Inicio, Esquema.find('"', Inicio) - Inicio);
}

}  // namespace

// A letter of sequence 3 registered: the request to the schema with the
// fixed conditions of use, its event found in the work folder as "...03"
// and filed as key-3-cce.xml in the month of the event, the protocol
// stored, the report, and the letter mailed with its XML.
TEST_F(EventosNFe, CartaDeCorrecaoRegistrada) {
  TEmailsDosEventosNFe Emails;
  // The letter's printout reads the invoice's XML from its folder, so the file must be there
  // before the letter is sent.
  ArquivaNFe();
  Carta(1, 3);
  // The first list is for the state's service, the one reached through Estado; the second is for
  // the other authority, which answers here that it is out of service.
  Autoridades({107}, {108});
  RespondeEvento(3, 135);
  TRoteiroInteracao Roteiro;
  TForm Dono(nullptr);
  TOperacoesDFe Form(&Dono);
  // Queued before the transmission, because the report's wait window opens within that call.
  Impressao.DisparaEspera();
  EXPECT_TRUE(Form.TransmiteCCeCarregada(1));
  // No text means that no message was put to the user on the way.
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  // The reply's protocol ends in the sequence of the event, here 3, which ties the log and the
  // stored row to this letter.
  EXPECT_EQ(Form.mmDFe->Text(), CabecalhoEventosNFe +
                                    "\rEvento...........: Carta de Correção (CC-e)\r"
                                    "Nota / Protocolo.: 000000100 / 135240000010003\r"
                                    "Status...........: 135 - Evento registrado\r"
                                    "Data/Hora Recbto.: 04/06/2024 - 09:01:00\r");
  // The expected folder comes from the letter's own issue date, not from the invoice's month,
  // March.
  const fs::path Arquivo = MontaCaminhoXMLCCe(Xml(), EncodeDate(2024, 6, 4), Chave, 3);
  EXPECT_EQ(Arquivo.filename().string(), Chave + "-3-cce.xml");
  ASSERT_TRUE(fs::exists(Arquivo));
  EXPECT_EQ(ValidaContraEsquema(LeArquivo(Arquivo), "procCCeNFe_v1.00.xsd"), "");
  // The work file carries the sequence in two digits and the filed one without padding; once the
  // letter is filed the work file must be gone.
  EXPECT_FALSE(fs::exists(Pasta / "xml" / "Temp" / ("110110" + Chave + "03-procEventoNFe.xml")));
  EXPECT_EQ(Sessao.Valor("select PROTOCOLOCCE || '|' || DATARECEBIMENTOCCE || ' ' || HORARECEBIMENTOCCE"
                         " from CARTACORRECAO where PK = 1"),
            "135240000010003|2024-06-04 09:01:00.0000");
  const std::vector<std::string> Eventos = EventosRecebidos();
  ASSERT_EQ(Eventos.size(), 1u);
  // The 10 is the length of the opening tag, so the comparison covers the element's content only.
  const size_t Inicio = Eventos[0].find("<xCondUso>") + 10;
  EXPECT_EQ(Eventos[0].substr(Inicio, Eventos[0].find("</xCondUso>") - Inicio), CondicaoUsoDoEsquema());
  // Fixes the length as well: if the text could not be found in the schema, two wrong strings
  // might still compare equal above.
  EXPECT_EQ(CondicaoUsoDoEsquema().size(), 525u);
  EXPECT_NE(Eventos[0].find("<nSeqEvento>3</nSeqEvento>"), std::string::npos);
  // One irregularity is sent as description, colon, blank, correction and semicolon.
  EXPECT_NE(Eventos[0].find("<xCorrecao>Cor: AZUL MARINHO;</xCorrecao>"), std::string::npos);
  EXPECT_EQ(ConfereRequisicoes(), "");
  ASSERT_EQ(Emails.Enviados.size(), 1u);
  EXPECT_NE(Emails.Enviados[0].Anexos.find(Arquivo.string()), std::string::npos) << Emails.Enviados[0].Anexos;
}

// A letter issued on the last minute of May and registered in June is
// filed under May, the month of its event, and found there by its e-mail.
TEST_F(EventosNFe, CartaRegistradaNoMesSeguinte) {
  TEmailsDosEventosNFe Emails;
  ArquivaNFe();
  Carta(1, 1);
  // Only the issue moves to May; the reply still gives a receipt in June, so the two dates now
  // point at different month folders.
  Sessao.Executa({"update CARTACORRECAO set DATAEMISSAO = date '2024-05-31', HORAEMISSAO = time '23:59:00'"
                  " where PK = 1"});
  Autoridades({107}, {108});
  RespondeEvento(1, 135);
  TRoteiroInteracao Roteiro;
  TForm Dono(nullptr);
  TOperacoesDFe Form(&Dono);
  Impressao.DisparaEspera();
  EXPECT_TRUE(Form.TransmiteCCeCarregada(1));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  // A date read alone comes back as day/month/year, while one joined to text inside the SQL, as in
  // the test before, comes in the database's year-first form.
  EXPECT_EQ(Sessao.Valor("select DATARECEBIMENTOCCE from CARTACORRECAO where PK = 1"), "04/06/2024");
  // Built from the issue date; a path built from the receipt date would lead to 2024-06 instead.
  const fs::path Arquivo = MontaCaminhoXMLCCe(Xml(), EncodeDate(2024, 5, 31), Chave, 1);
  EXPECT_EQ(Arquivo.parent_path().filename().string(), "2024-05");
  ASSERT_TRUE(fs::exists(Arquivo));
  ASSERT_EQ(Emails.Enviados.size(), 1u);
  EXPECT_NE(Emails.Enviados[0].Anexos.find(Arquivo.string()), std::string::npos) << Emails.Enviados[0].Anexos;
}

// A correction text of 1000 characters is sent; of 1001 it is refused
// before any request. An event not registered stores nothing.
TEST_F(EventosNFe, TamanhoDaCorrecaoEEventoRecusado) {
  // Each irregularity costs its text plus 6: "Cor: " is 5 and the closing semicolon 1. So 494 + 6
  // = 500, and two of them make exactly 1000.
  Carta(1, 1, std::string(494, 'x'));
  // Key 11, since Carta has already used 10 for the first irregularity of letter 1.
  Sessao.Executa({"insert into IRREGULARIDADESCARTACORRECAO (PK, FK_CARTACORRECAO, CODIGO, DESCRICAO, RETIFICACAO)"
                  " values (11, 1, 22, 'Cor', '" + std::string(494, 'y') + "')"});
  Autoridades({107}, {108});
  RespondeEvento(1, 573);
  {
    // The block ends the first form and its interaction script before the second pair is made for
    // the oversized text.
    TRoteiroInteracao Roteiro;
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    EXPECT_FALSE(Form.TransmiteCCeCarregada(1));
    EXPECT_NE(Form.mmDFe->Text().find("Status...........: 573 - Rejeição: Duplicidade de Evento\r"),
              std::string::npos);
  }
  EXPECT_EQ(RecebidasEm(CaminhoEvento), 1u);
  // A refused event leaves the protocol null, so the same letter can be sent again below.
  EXPECT_EQ(Sessao.Valor("select coalesce(PROTOCOLOCCE, '') from CARTACORRECAO where PK = 1"), "");
  EXPECT_EQ(ConfereRequisicoes(), "");
  // One character more in the second irregularity: 500 + 501 = 1001.
  Sessao.Executa({"update IRREGULARIDADESCARTACORRECAO set RETIFICACAO = '" + std::string(495, 'y') +
                  "' where PK = 11"});
  TRoteiroInteracao Roteiro;
  TForm Dono(nullptr);
  TOperacoesDFe Form(&Dono);
  // EXPECT_THROW looks at the type alone, so the inner try compares the message and throws again
  // for the outer check.
  EXPECT_THROW(
      try { Form.TransmiteCCeCarregada(1); } catch (const std::exception& E) {
        EXPECT_STREQ(E.what(), "Motivo da Correção utrapassa 1000 caracteres.");
        throw;
      },
      std::exception);
  // Still the one request of the first attempt: the length is checked before anything goes out.
  EXPECT_EQ(RecebidasEm(CaminhoEvento), 1u);
}

// The letters read back with sequence 2: only letter 2 stored and filed,
// every event reported; with 0 every letter.
TEST_F(EventosNFe, LeituraDasCartas) {
  for (int Sequencia : {1, 2, 3}) Carta(Sequencia, Sequencia);
  ArquivaNFe();
  Autoridades({107}, {108});
  // One reply is queued for each letter, in the order in which they are sent below.
  for (int Sequencia : {1, 2, 3}) RespondeEvento(Sequencia, 135);
  {
    // Catches the mails that the registered letters send; its block ends before the read-back
    // begins.
    TEmailsDosEventosNFe Emails;
    for (int Pk : {1, 2, 3}) {
      TRoteiroInteracao Roteiro;
      TForm Dono(nullptr);
      TOperacoesDFe Form(&Dono);
      Impressao.DisparaEspera();
      ASSERT_TRUE(Form.TransmiteCCeCarregada(Pk));
    }
  }
  // The authority's answer is put together from the events really sent, each paired with its
  // reply. Letters went out in order of sequence, so index 0 belongs to sequence 1 and so on.
  std::string Processados;
  // Taken before the loop, because Autoridades starts the record of received requests anew.
  const std::vector<std::string> Eventos = EventosRecebidos();
  ASSERT_EQ(Eventos.size(), 3u);
  for (size_t I = 0; I < Eventos.size(); ++I)
    Processados += "<procEventoNFe versao=\"1.00\">" + Eventos[I] +
                   RespostaEvento(Chave, static_cast<int>(I) + 1, 135) + "</procEventoNFe>";
  // The invoice's own protocol comes first and the three processed events follow it in the same
  // situation reply.
  const std::string Situacao = RetornoSituacao(100, Chave, Protocolo(Chave, 100, "ZGln") + Processados);
  // 2 asks for a single letter and 0 for all of them; both runs get the same reply, so the
  // difference lies in what the form stores.
  for (const int Sequencia : {2, 0}) {
    SCOPED_TRACE(Sequencia);
    // Undoes what the sending, or the run before, has stored; otherwise the check could not tell a
    // protocol just read from an old one.
    Sessao.Executa({"update CARTACORRECAO set PROTOCOLOCCE = null, DATARECEBIMENTOCCE = null,"
                    " HORARECEBIMENTOCCE = null"});
    // The letters filed while sending lie in this month folder and would make the file checks pass
    // by themselves.
    fs::remove_all(Pasta / "xml" / "2024-06");
    Autoridades({107}, {108});
    Estado->Responde("POST", CaminhoConsulta, "", {200, Envelope("nfeResultMsg", Situacao)});
    TRoteiroInteracao Roteiro;
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.AbreCartaCorrecao(0, 1);
    EXPECT_TRUE(Form.LeAprovacaoCartaCorrecao(Sequencia));
    // A letter with no protocol shows as "-". The inner select fixes the order in which the list
    // is joined.
    EXPECT_EQ(Sessao.Valor("select list(NUMEROSEQUENCIACCE || ':' || coalesce(PROTOCOLOCCE, '-'), ' ')"
                           " from (select * from CARTACORRECAO order by PK)"),
              Sequencia == 2 ? "1:- 2:135240000010002 3:-"
                             : "1:135240000010001 2:135240000010002 3:135240000010003");
    // Inside this loop Carta is the sequence number and hides the fixture's method of that name.
    // With 2 only the second file may exist, with 0 all three must.
    for (int Carta : {1, 2, 3})
      EXPECT_EQ(fs::exists(MontaCaminhoXMLCCe(Xml(), EncodeDate(2024, 6, 4), Chave, Carta)),
                Sequencia == 0 || Carta == 2)
          << Carta;
    const std::string Log = Form.mmDFe->Text();
    EXPECT_EQ(Log.substr(0, Log.find("Status")),
              CabecalhoEventosNFe + "Protocolo da NF-e: 135240000000001\rProtocolo Canc...: 135240000000001\r");
    // The filter touches what is stored, not what is reported, so three blocks are expected in
    // both runs. The search goes on from P + 1 so as not to find the same block again.
    size_t Blocos = 0;
    for (size_t P = Log.find("\rEvento...........: "); P != std::string::npos;
         P = Log.find("\rEvento...........: ", P + 1))
      ++Blocos;
    EXPECT_EQ(Blocos, 3u) << Log;
    EXPECT_EQ(ValidaContraEsquema(LeArquivo(MontaCaminhoXMLCCe(Xml(), EncodeDate(2024, 6, 4), Chave, 2)),
                                  "procCCeNFe_v1.00.xsd"),
              "");
    EXPECT_EQ(ConfereRequisicoes(), "");
  }
}

// Cancellations answered 135, 151 and 155 registered: the invoice stored
// cancelled with the justification as typed (the one sent normalised), the
// event filed as key-can.xml, the cancelled DANFE saved as PDF and mailed
// with both XML files; a lot answered other than 128 stores nothing.
TEST_F(EventosNFe, Cancelamento) {
  // Turns on mailing and names a folder for the saved DANFE, both needed for the checks on the PDF
  // and the mail at the end of each registered run.
  Sessao.Executa({"update CONFIGURACAOFATURAMENTO set ENVIAREMAILAOTRANSMITIRNFE = 'S',"
                  " EMAILADICIONALNFE = 'contador@empresa.com.br', DIRETORIOARQUIVODANFE = '" +
                  (Pasta / "danfes").string() + "' where FK_EMPRESAS = 1"});
  // Holds a semicolon and a line break on purpose, the two characters that the text sent must not
  // carry over as they are.
  const std::string Justificativa = "Cliente desistiu; pedido\nrefeito";
  // The last case differs from the first only in the lot's status, which shows that a good event
  // status inside a refused lot does not count.
  const struct {
    int cStat, StatusLote;
    bool Registrado;
  } Casos[] = {{135, 128, true}, {151, 128, true}, {155, 128, true}, {135, 129, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.cStat) + "/" + std::to_string(C.StatusLote));
    // Each run starts from the authorised invoice again; the run before may have left it
    // cancelled.
    Sessao.Executa({"update NOTAFISCALSAIDA set STATUSNOTA = 'T', PROTOCOLOCANCNFE = null,"
                    " MOTIVOCANCELAMENTO = null, DATACANCELAMENTO = null where PK = 1"});
    // Files of an earlier run would satisfy the exists checks, so both folders go, and the
    // invoice's XML is filed anew for the printout and the mail.
    fs::remove_all(Pasta / "xml");
    fs::remove_all(Pasta / "danfes");
    ArquivaNFe();
    Autoridades({107}, {108});
    RespondeEvento(1, C.cStat, "110111", C.StatusLote);
    TEmailsDosEventosNFe Emails;
    const std::string Pdf = (Pasta / "cancelada.pdf").string();
    EsperaDanfe(C.Registrado, Pdf);
    // A registered cancellation is given two wait windows to fire, where a letter needs one; a
    // refused one is given none.
    if (C.Registrado) {
      Impressao.DisparaEspera();
      Impressao.DisparaEspera();
    }
    TRoteiroInteracao Roteiro;
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    // With a lot status of 128 the outcome comes back as the method's answer; any other leaves the
    // method by an exception, so there is no result or log to compare.
    if (C.StatusLote == 128) {
      EXPECT_EQ(Form.CancelaNota(1, Justificativa), C.Registrado);
      EXPECT_NE(Form.mmDFe->Text().find("\rEvento...........: Cancelamento de NF-e\r"
                                        "Nota / Protocolo.: 000000100 / 135240000010001\r"
                                        "Status...........: " +
                                        std::to_string(C.cStat) + " - Evento registrado\r"),
                std::string::npos)
          << Form.mmDFe->Text();
    } else {
      // The component raises the refused lot.
      EXPECT_THROW(Form.CancelaNota(1, Justificativa), std::exception);
    }
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
    // The row keeps the semicolon and the line break as typed. Empty protocol and reason after "T"
    // show that a refused lot changed nothing.
    EXPECT_EQ(Sessao.Valor("select STATUSNOTA || '|' || coalesce(PROTOCOLOCANCNFE, '') || '|' ||"
                           " coalesce(MOTIVOCANCELAMENTO, '') from NOTAFISCALSAIDA where PK = 1"),
              C.Registrado ? "C|135240000010001|" + Justificativa : "T||");
    const std::vector<std::string> Eventos = EventosRecebidos();
    ASSERT_EQ(Eventos.size(), 1u);
    // In the text sent the typed semicolon becomes a comma and the line break a semicolon without
    // blanks, so the two stay distinct.
    EXPECT_NE(Eventos[0].find("<xJust>Cliente desistiu, pedido;refeito</xJust>"), std::string::npos) << Eventos[0];
    EXPECT_EQ(ConfereRequisicoes(), "");
    const fs::path Cancelamento = MontaCaminhoXMLCancelamentoNFe(Xml(), Emissao, Chave);
    // The authority returns the event's document for 135 and 155 only.
    EXPECT_EQ(fs::exists(Cancelamento), C.Registrado && C.cStat != 151);
    if (fs::exists(Cancelamento)) {
      EXPECT_EQ(ValidaContraEsquema(LeArquivo(Cancelamento), "procEventoCancNFe_v1.00.xsd"), "");
    }
    // From here on the checks concern printing, saving and mailing, which only a registered
    // cancellation does.
    if (!C.Registrado) {
      EXPECT_TRUE(Emails.Enviados.empty());
      continue;
    }
    ConfereDanfe(true, Pdf, {"135240000010001", "NF-e CANCELADA"});
    // The PDF goes into the month of the invoice's issue, March, and not into that of the
    // cancellation.
    const fs::path Salvo = Pasta / "danfes" / "2024-03" / "Danfe - NF-e 100 (Cancelada).pdf";
    ASSERT_TRUE(fs::exists(Salvo));
    EXPECT_NE(TextoDoPdf(Salvo.string()).find("NF-e CANCELADA"), std::string::npos);
    ASSERT_EQ(Emails.Enviados.size(), 1u);
    EXPECT_EQ(Emails.Enviados[0].Assunto, "Danfe - NF-e 100 (Cancelada)");
    const std::string& Anexos = Emails.Enviados[0].Anexos;
    EXPECT_NE(Anexos.find(MontaCaminhoXMLNFe(Xml(), Emissao, Chave)), std::string::npos) << Anexos;
    // The mail names this path for 151 as well, the case in which no file was filed there.
    EXPECT_NE(Anexos.find(Cancelamento.string()), std::string::npos) << Anexos;
  }
}

// The voiding of numbers 10 to 12 of series 1: granted, its row appended
// with the justification as typed, its file valid and its form printed;
// refused, nothing stored. Series 900 is voided with the SCAN emission form
// (whose address the component takes from the state's), 899 with the normal.
TEST_F(EventosNFe, Inutilizacao) {
  const std::string Justificativa = "Falha no sistema; numeração pulada";
  // The refused cases with 899 and 900 stand on either side of the limit at which the emission
  // form changes; the row of series 1 shows both outcomes.
  const struct {
    int Serie, cStat;
    TdfTipoEmissao Forma;
    bool Inutilizada;
  } Casos[] = {{1, 102, teNormal, true}, {1, 563, teNormal, false}, {899, 563, teNormal, false},
               {900, 563, teSCAN, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Serie) + "/" + std::to_string(C.cStat));
    // The table is emptied so that the row counted below can only come from this run.
    Sessao.Executa({"delete from NFEINUTILIZADA"});
    Autoridades({107}, {107});
    // The same service takes the requests of all series, also of 900, so the emission form is
    // checked in the configuration and not by the service reached.
    TServicoFalso& Alvo = *Estado;
    Alvo.Responde("POST", CaminhoInutilizacao, "", {200, Envelope("nfeResultMsg", RetornoInutilizacao(C.cStat))});
    const std::string Pdf = (Pasta / "inutilizacao.pdf").string();
    // A printout is awaited only where the voiding is granted; in the other runs one would be an
    // error.
    EsperaDanfe(C.Inutilizada, Pdf);
    TRoteiroInteracao Roteiro;
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.AbreInutilizacao(1, 10, 12);
    EXPECT_EQ(Form.InutilizaNumeracao(1, 55, C.Serie, 2024, 10, 12, Justificativa), C.Inutilizada);
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
    // The voiding is the only request: no query of the service's status goes before it.
    EXPECT_EQ(Alvo.QuantasRecebidas(), 1u);
    EXPECT_EQ(Form.NFe.Configuracoes().Geral().FormaEmissao, C.Forma);
    // The protocol's line is written in a refusal too, with nothing after the label. What follows
    // "Status" is left out of the comparison.
    EXPECT_EQ(Form.mmDFe->Text().substr(0, Form.mmDFe->Text().find("Status")),
              CabecalhoEventosNFe + "Protocolo........: " + (C.Inutilizada ? "135240000000009" : "") + "\r");
    // list() over no rows gives null, and coalesce turns it into the empty text expected after a
    // refusal.
    EXPECT_EQ(Sessao.Valor("select coalesce(list(FK_SERIENOTA || '|' || NOTAINICIAL || '|' || NOTAFINAL || '|' ||"
                           " ANO || '|' || PROTOCOLO || '|' || DATA || '|' || JUSTIFICATIVA), '') from NFEINUTILIZADA"),
              C.Inutilizada ? "1|10|12|2024|135240000000009|2024-06-03|" + Justificativa : "");
    EXPECT_EQ(ConfereRequisicoes(), "");
    for (const TRequisicaoRecebida& R : Alvo.Recebidas()) {
      if (R.Caminho != CaminhoInutilizacao) continue;
      // The text sent has its semicolon turned into a comma and its accents removed, while the row
      // and the printed form keep the typed one.
      EXPECT_NE(R.Corpo.find("<xJust>Falha no sistema, numeracao pulada</xJust>"), std::string::npos) << R.Corpo;
    }
    if (!C.Inutilizada) continue;
    // The path depends on what identifies the range: state, company, year, model, series and the
    // first and last numbers. No date is passed.
    const std::string Arquivo = MontaCaminhoXMLInutilizacao(Xml(), "SP", TCertificadosTeste::Cnpj, 2024, 55, 1, 10, 12);
    ASSERT_TRUE(fs::exists(Arquivo));
    EXPECT_EQ(ValidaContraEsquema(LeArquivo(Arquivo), "procInutNFe_v4.00.xsd"), "");
    ConfereDanfe(true, Pdf, {"135240000000009", "Falha no sistema; numeração pulada"});
  }
}

// The incoming invoice's situation at its supplier's state: authorised or
// cancelled stored, an unknown key stores nothing.
TEST_F(EventosNFe, ConsultaDaNotaRecebida) {
  Sessao.Executa({"insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO, CHAVENFE,"
                  " FORMAEMISSAONFE) values (5, 1, 10, 100, date '2024-03-05', '" + Chave + "', 1)"});
  // The unknown key comes first on purpose: the row is not reset between runs, so "||" can only
  // hold before 100 has stored its data.
  const struct {
    int cStat;
    const char* Gravado;
  } Casos[] = {{217, "||"}, {100, "T|135240000000001|2024-06-03 10:15:42.0000"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.cStat);
    Autoridades({107}, {108});
    Estado->Responde("POST", CaminhoConsulta, "",
                     {200, Envelope("nfeResultMsg",
                                    RetornoSituacao(C.cStat, Chave, C.cStat == 100 ? Protocolo(Chave, 100, "ZGln") : ""))});
    TDriverSemJanela Janelas;
    std::string Log;
    // The routine makes and closes its own form, so the log has to be copied while that form is
    // being shown.
    LeLogAoMostrar(Janelas, Log);
    TForm Dono(nullptr);
    EXPECT_EQ(ConsultaNFeRecebida(&Dono, 5), C.cStat == 100);
    ASSERT_EQ(Janelas.Mostrados().size(), 1u);
    EXPECT_EQ(Janelas.Mostrados()[0].Caption, "Operações DF-e - Consulta de NF-e Recebida");
    EXPECT_EQ(Log.substr(0, Log.find("Status")),
              CabecalhoEventosNFe + "Protocolo da NF-e: " + (C.cStat == 100 ? "135240000000001" : "") + "\r");
    // Joining a null date or time gives null, so a row never written reads as two bars and nothing
    // else.
    EXPECT_EQ(Sessao.Valor("select coalesce(STATUSNOTA, '') || '|' || coalesce(PROTOCOLONFE, '') || '|' ||"
                           " coalesce(DATARECEBIMENTONFE || ' ' || HORARECEBIMENTONFE, '') from NOTAFISCALENTRADA"
                           " where PK = 5"),
              C.Gravado);
    EXPECT_EQ(ConfereRequisicoes(), "");
  }
}

// The authorised XML written anew from the invoice's data: filed with the
// authority's protocol and valid; a key the authority does not know files
// nothing.
TEST_F(EventosNFe, RecriaOXmlAprovado) {
  // The refusal runs first, and the folder is emptied before each run, so a file found after 100
  // was written by that run.
  for (const int cStat : {217, 100}) {
    SCOPED_TRACE(cStat);
    fs::remove_all(Pasta / "xml");
    Autoridades({107}, {108});
    Estado->Responde("POST", CaminhoConsulta, "",
                     {200, Envelope("nfeResultMsg",
                                    RetornoSituacao(cStat, Chave, cStat == 100 ? Protocolo(Chave, 100, "ZGln") : ""))});
    TRoteiroInteracao Roteiro;
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    EXPECT_EQ(Form.RecriaXMLAprovado(1), cStat == 100);
    // The component's own saving is off when the routine ends, whatever the answer was.
    EXPECT_FALSE(Form.NFe.Configuracoes().Geral().Salvar);
    // The path uses the invoice's issue date, though the protocol was received in June.
    const fs::path Arquivo = MontaCaminhoXMLNFe(Xml(), Emissao, Chave);
    EXPECT_EQ(fs::exists(Arquivo), cStat == 100);
    if (cStat == 100) {
      // The schema is picked according to the content of the file just written, and the same file
      // is then checked against it.
      EXPECT_EQ(ValidaContraEsquema(LeArquivo(Arquivo),
                                    RegrasNFeTeste::EsquemaDoPacote(LeArquivo(Arquivo), "procNFe_v4.00.xsd")),
                "");
      EXPECT_EQ(Form.mmDFe->Text(), CabecalhoEventosNFe +
                                        "Protocolo........: 135240000000001\r"
                                        "Status...........: 100 - Autorizado o uso da NF-e\r"
                                        "Recebimento......: 03/06/2024 10:15:42\r");
    }
    EXPECT_EQ(ConfereRequisicoes(), "");
  }
}

// Minas Gerais sends its letters on layout 3.10 until 31/07/2018 and its
// cancellations until 30/06/2018; other states and later days on 4.00.
TEST_F(EventosNFe, LeiauteDeMinasGerais) {
  // Only the company's state changes. The key was built in SetUp, under the former state, and
  // stays as it is.
  Sessao.Executa({"update EMPRESAS set FK_ESTADOS = 31 where PK = 1"});
  Carta(1, 1);
  // Each pair takes the last day of the old layout and the day after it, separately for letters
  // and cancellations, because their limits are a month apart.
  const struct {
    bool Cancelamento;
    int Ano, Mes, Dia;
    TdfVersaoDF Leiaute;
  } Casos[] = {{false, 2018, 7, 31, ve310}, {false, 2018, 8, 1, ve400},
               {true, 2018, 6, 30, ve310},  {true, 2018, 7, 1, ve400}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Dia) + "/" + std::to_string(C.Mes));
    Autoridades({107}, {108});
    // The refusal with 573 keeps letter and invoice unregistered, so the same rows serve all four
    // runs.
    RespondeEvento(1, 573, C.Cancelamento ? "110111" : "110110");
    TRoteiroInteracao Roteiro;
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    // The form's clock is replaced, so the result doesn't hang on the day of the test. The added
    // 0.5 is noon: the last day must count to its end, which a time of midnight would not show.
    Form.Relogio = [&C] { return EncodeDate(C.Ano, C.Mes, C.Dia) + 0.5; };
    EXPECT_FALSE(C.Cancelamento ? Form.CancelaNota(1, "Cliente desistiu da compra") : Form.TransmiteCCeCarregada(1));
    EXPECT_EQ(Form.NFe.Configuracoes().Geral().VersaoDF(), C.Leiaute);
    // One per run, since the services are set up again in each.
    EXPECT_EQ(RecebidasEm(CaminhoEvento), 1u);
    EXPECT_EQ(ConfereRequisicoes(), "");
  }
}

// A key of the SCAN series (its 23rd digit "9") is queried, corrected and
// cancelled with the SCAN emission form.
TEST_F(EventosNFe, ChaveDaSerieSCAN) {
  // The series has to change before the key is built, because its number becomes part of the key.
  Sessao.Executa({"update SERIENOTA set SERIENOTAFISCAL = '901' where PK = 1"});
  Chave = NotaComChave(teSCAN);
  // State (2), year and month (4), CNPJ (14) and model (2) take the first 22 digits, so index 22
  // is the first digit of the series.
  ASSERT_EQ(Chave[22], '9');
  // SetUp stored the normal emission form for the first key; the row must now agree with the new
  // one.
  Sessao.Executa({"update NOTAFISCALSAIDA set FORMAEMISSAONFE = 3, STATUSNOTA = 'T',"
                  " PROTOCOLONFE = '135240000000001' where PK = 1"});
  Carta(1, 1);
  for (const char* Operacao : {"consulta", "carta", "cancelamento"}) {
    SCOPED_TRACE(Operacao);
    Autoridades({107}, {108});
    // Made a string so that the comparisons below go by content and not by the address of the
    // literal.
    const std::string Qual = Operacao;
    if (Qual == "consulta")
      Estado->Responde("POST", CaminhoConsulta, "", {200, Envelope("nfeResultMsg", RetornoSituacao(217, Chave, ""))});
    else
      RespondeEvento(1, 573, Qual == "carta" ? "110110" : "110111");
    TRoteiroInteracao Roteiro;
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.cdsEmpresa.Reabre();
    // All three operations are answered with a refusal, so each returns false and leaves the
    // invoice fit for the next.
    EXPECT_FALSE(Qual == "consulta" ? Form.ConsultaSituacaoNFe(Chave, "", 0)
                 : Qual == "carta"  ? Form.TransmiteCCeCarregada(1)
                                    : Form.CancelaNota(1, "Cliente desistiu da compra"));
    // Read after the operation, which is what sets the form of emission; the form object is new in
    // each run.
    EXPECT_EQ(Form.NFe.Configuracoes().Geral().FormaEmissao, teSCAN);
    EXPECT_EQ(Estado->QuantasRecebidas(), 1u);
    EXPECT_EQ(ConfereRequisicoes(), "");
  }
}

// The query of an invoice's key answered three ways for the invoice
// screen's lock, the form never shown: found, not found (the key cleared),
// failed with the authority's reason or the error's text.
TEST_F(EventosNFe, ConsultaDaChaveEmTresRespostas) {
  // ChaveGuardada is a mark, not a value: "chave" says that the key must still be in the row, the
  // empty text that it must have been cleared. Only the answer "not found" clears it; a failure
  // proves nothing about the key.
  const struct {
    int cStat;  // 0: nothing listens
    TRespostaChaveNFe Resposta;
    const char* Motivo;  // the start of it
    const char* ChaveGuardada;
  } Casos[] = {{100, TRespostaChaveNFe::Encontrada, "100 - Autorizado", "chave"},
               {108, TRespostaChaveNFe::Falhou, "108 - Serviço Paralisado", "chave"},
               {217, TRespostaChaveNFe::NaoEncontrada, "217 - Rejeição", ""},
               {0, TRespostaChaveNFe::Falhou, "", "chave"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.cStat);
    // The key is written back for each run, since the run with 217 removes it.
    Sessao.Executa({"update NOTAFISCALSAIDA set CHAVENFE = '" + Chave + "' where PK = 1"});
    // With an empty list no state service is started and Estado is null, hence the test before its
    // use.
    Autoridades(C.cStat == 0 ? TStatusEmTurno{} : TStatusEmTurno{107}, {108});
    if (Estado)
      Estado->Responde("POST", CaminhoConsulta, "",
                       {200, Envelope("nfeResultMsg", RetornoSituacao(C.cStat, Chave,
                                                                      C.cStat == 100 ? Protocolo(Chave, 100, "ZGln")
                                                                                     : ""))});
    TDriverSemJanela Janelas;
    TForm Dono(nullptr);
    const TConsultaChaveNFe Consulta = ConsultaChaveNFe(&Dono, Chave, 1);
    EXPECT_EQ(Consulta.Resposta, C.Resposta);
    // With nothing listening, the reason is the text of the connection error, which varies, so it
    // is only required not to be empty.
    if (C.cStat == 0)
      EXPECT_FALSE(Consulta.Motivo.empty());
    else
      EXPECT_EQ(Consulta.Motivo.rfind(C.Motivo, 0), 0u) << Consulta.Motivo;
    EXPECT_TRUE(Janelas.Mostrados().empty());
    // The word in the table is turned into the real key here.
    EXPECT_EQ(Sessao.Valor("select coalesce(CHAVENFE, '') from NOTAFISCALSAIDA where PK = 1"),
              std::string(C.ChaveGuardada) == "chave" ? Chave : "");
  }
}

// The entry routines of the events and the voiding: each shows its log
// under its caption and answers the operation's result.
TEST_F(EventosNFe, RotinasDeEntrada) {
  Carta(1, 1);
  const std::string Situacao217 = RetornoSituacao(217, Chave, "");
  // Routines with different parameters are wrapped into one signature taking the owner, so a
  // single loop can run them all. Every reply is a refusal, so no run changes the invoice or the
  // letter for the next.
  const struct {
    const char* Caption;
    const char* Caminho;
    std::string Resposta;
    std::function<bool(TComponent*)> Rotina;
  } Casos[] = {
      {"Operações DF-e - Transmissão de CC-e", CaminhoEvento, RetornoEventos(RespostaEvento(Chave, 1, 573)),
       [](TComponent* Dono) { return TransmiteCCe(Dono, 1); }},
      {"Operações DF-e - Cancelamento de NF-e.", CaminhoEvento,
       RetornoEventos(RespostaEvento(Chave, 1, 573, "110111")),
       [](TComponent* Dono) { return CancelaNFe(Dono, 1, "Cliente desistiu da compra"); }},
      {"Operações DF-e - Inutilização de NF-e.", CaminhoInutilizacao, RetornoInutilizacao(563),
       [](TComponent* Dono) {
         return InutilizaNumeracaoNFe(Dono, 1, 55, 1, 2024, 10, 12, "Falha no sistema, numeração pulada");
       }},
      {"Operações DF-e - Le Aprovação de CC-e", CaminhoConsulta, Situacao217,
       [](TComponent* Dono) { return LeAprovacaoCCe(Dono, 1, 0); }},
      {"Operações DF-e - Recria Arquivo XML da NF-e", CaminhoConsulta, Situacao217,
       [](TComponent* Dono) { return RecriaXMLNFeAprovada(Dono, 1); }},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caption);
    Autoridades({107}, {108});
    Estado->Responde("POST", C.Caminho, "", {200, Envelope("nfeResultMsg", C.Resposta)});
    TRoteiroInteracao Roteiro;
    TDriverSemJanela Janelas;
    std::string Log;
    // Prepared before the routine runs, because its form exists only during the call.
    LeLogAoMostrar(Janelas, Log);
    TForm Dono(nullptr);
    EXPECT_FALSE(C.Rotina(&Dono));
    ASSERT_EQ(Janelas.Mostrados().size(), 1u);
    // Exactly one window may be shown, and its caption tells which operation was started.
    EXPECT_EQ(Janelas.Mostrados()[0].Caption, C.Caption);
    EXPECT_EQ(Log.rfind(CabecalhoEventosNFe, 0), 0u) << Log;
    // Each routine makes its one request and does not ask for the service's status first.
    EXPECT_EQ(Estado->QuantasRecebidas(), 1u);
    EXPECT_EQ(ConfereRequisicoes(), "");
  }
}

// A registered cancellation or voiding whose row the database refuses: the
// failure shown, nothing printed nor filed, the operation's answer kept.
TEST_F(EventosNFe, GravacaoRecusadaDepoisDoRegistro) {
  // The exception is created before the triggers that raise it. From here on every update of the
  // invoice fails, so anything the test needs in that row must have been written by SetUp.
  Sessao.Executa({"create exception E_RECUSA_TESTE 'recusado pelo teste'",
                  "grant usage on exception E_RECUSA_TESTE to public",
                  "create trigger T_RECUSA_NOTA for NOTAFISCALSAIDA before update as begin"
                  " exception E_RECUSA_TESTE; end",
                  "create trigger T_RECUSA_INUTILIZADA for NFEINUTILIZADA before insert as begin"
                  " exception E_RECUSA_TESTE; end"});
  for (const bool Cancelamento : {true, false}) {
    SCOPED_TRACE(Cancelamento ? "cancelamento" : "inutilização");
    fs::remove_all(Pasta / "xml");
    Autoridades({107}, {108});
    // Both replies grant the operation; the failure comes only afterwards, when the result is
    // written to the database.
    if (Cancelamento)
      RespondeEvento(1, 135, "110111");
    else
      Estado->Responde("POST", CaminhoInutilizacao, "", {200, Envelope("nfeResultMsg", RetornoInutilizacao(102))});
    // No printout may appear, although the authority has registered the operation.
    EsperaDanfe(false, PdfDanfe());
    TRoteiroInteracao Roteiro;
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.AbreInutilizacao(1, 10, 12);
    const std::string Justificativa = "Falha no sistema, numeração pulada";
    // True in spite of the failed write: the answer tells what the authority did, and that cannot
    // be taken back by the database.
    EXPECT_TRUE(Cancelamento ? Form.CancelaNota(1, Justificativa)
                             : Form.InutilizaNumeracao(1, 55, 1, 2024, 10, 12, Justificativa));
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{Cancelamento ? "Falha na gravação do Cancelamento."
                                                                       : "Falha na gravação da Inutilização."});
    ConfereDanfe(false, PdfDanfe(), {});
    // Status and number of voided ranges joined in one text: "T0" means the invoice is still
    // authorised and no voiding was stored.
    EXPECT_EQ(Sessao.Valor("select STATUSNOTA || (select count(*) from NFEINUTILIZADA) from NOTAFISCALSAIDA"
                           " where PK = 1"),
              "T0");
    // The event's file is held back as well when the row could not be written.
    EXPECT_FALSE(fs::exists(MontaCaminhoXMLCancelamentoNFe(Xml(), Emissao, Chave)));
  }
}
