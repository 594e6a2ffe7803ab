// The DANFE, the correction letter and the voiding form of the stored
// documents printed, filed as PDF and e-mailed through the operations
// form's report, over the real module: the PDFs read back with pdftotext,
// the e-mails taken by a recording mail routine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/printing/KvRelatorio.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Lib/core/KvAmbiente.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/base/DataHora.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "regras/fiscal/CaminhosXML.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/forms/DanfeEmPdf.h"
#include "tests/forms/NotaNFeTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;

// The 44 digits follow the NF-e layout: state 35, year and month 2403, the CNPJ, model 55, series
// 001, number 000000100, emission type 1, numeric code 00000100 and check digit 7.
constexpr const char* Chave = "35240312345678000195550010000001001000001007";
// It differs from Chave in the series alone, 900 in place of 001, which is what makes the PDF name
// carry "SCAN".
constexpr const char* ChaveSCAN = "35240312345678000195559000000001001000001007";

// One call of the mail routine as the tests compare it; the routine's boolean argument is not
// kept.
struct TEmailEnviado {
  std::string Para, Copia, CopiaOculta, Anexos, Corpo, Assunto;
};

// Every test starts from invoice 1 authorised in the database and its XML filed under a temporary
// folder, with the mail routine replaced by one that appends to Emails. The tests then change the
// configuration or the invoice's rows and call the print and e-mail routines, which find the XML
// through the paths set here.
class ImpressaoDanfe : public ::testing::Test {
protected:
  void SetUp() override {
    Pasta = fs::temp_directory_path() / ("kv_impressao_danfe_" + std::to_string(::getpid()));
    fs::create_directories(Pasta);
    KvAmbiente().Versao = "1.0";
    Sessao.Executa(Cadastros);
    Sessao.Executa(NotaBase);
    // The three copies, the additional address and the protocol ending in 123 are values that the
    // tests look for later. The two internet addresses belong to entities 10 and 30 and are both
    // marked for NF-e.
    Sessao.Executa({
        "update CONFIGURACAOFATURAMENTO set DIRETORIONFEARQUIVOSXML = '" + Xml() + "', NUMEROVIASDANFE = 3,"
        " EMAILADICIONALNFE = 'contador@empresa.com.br', SALVARDANFECOMNOMECLIENTE = 'N' where FK_EMPRESAS = 1",
        "update NOTAFISCALSAIDA set CHAVENFE = '" + std::string(Chave) + "', STATUSNOTA = 'T',"
        " PROTOCOLONFE = '135240000000123', DATARECEBIMENTONFE = date '2024-03-05',"
        " HORARECEBIMENTONFE = time '10:20:30' where PK = 1",
        "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, EMISSAONFE, ENDERECOINTERNET)"
        " values (1, 10, 1, 'S', 'cliente@nfe.com.br')",
        "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, EMISSAONFE, ENDERECOINTERNET)"
        " values (2, 30, 1, 'S', 'transporte@nfe.com.br')",
    });
    GravaIniCliente("DFe", "CreditoSistema", "Enviado pelo sistema de gestão");
    GravaIniCliente("DFe", "EnderecoPortalNFe", "https://portal.nfe.exemplo");
    GravaIniCliente("eMail", "EnviaEMailDireto", "N");
    // This comes after the rows are written, since the XML is generated from the stored invoice
    // and goes under the folder just configured.
    ArquivaNFe();
    // The recorder captures this fixture, so the former routine is kept and must be back in place
    // before the fixture is destroyed.
    EmailAnterior = InstalaEnviaEmail([this](const std::string& Para, const std::string& Copia,
                                             const std::string& CopiaOculta, bool, const std::string& Anexos,
                                             const std::string& Corpo, const std::string& Assunto) {
      Emails.push_back({Para, Copia, CopiaOculta, Anexos, Corpo, Assunto});
    });
  }
  void TearDown() override {
    // Restored first, so that no later e-mail can reach the Emails list of a finished test.
    InstalaEnviaEmail(EmailAnterior);
    fs::remove_all(Pasta);
  }

  std::string Xml() const { return (Pasta / "xml").string(); }
  // The invoice's NF-e filed as the transmission leaves it, with an
  // authorisation other than the one stored in the invoice.
  void ArquivaNFe() {
    // The form builds the NF-e from the invoice's rows as it would for sending; the authorisation
    // is then filled in by hand, so nothing is transmitted.
    TOperacoesDFe Form(&Dono);
    Form.AbreNotaFiscal(1);
    Form.PreencheNFe();
    NotaFiscal& Nota = Form.NFe.Notas().PegaItemNFe(0);
    Nota.NFe.procNFe.cStat = 100;
    Nota.NFe.procNFe.xMotivo = "Autorizado o uso da NF-e";
    // The protocol ends in 001 here and in 123 in the invoice's row, which lets a test tell from
    // the printed number which of the two was used.
    Nota.NFe.procNFe.nProt = "135240000000001";
    Nota.NFe.procNFe.dhRecbto = EncodeDate(2024, 3, 5);
    const std::string Arquivo = MontaCaminhoXMLNFe(Xml(), EncodeDate(2024, 3, 5), Chave);
    // Opening a stream for writing creates no directories, so the path's folders have to exist
    // first.
    fs::create_directories(fs::path(Arquivo).parent_path());
    std::ofstream(Arquivo) << Nota.GeraXml();
  }
  std::string Danfes() const { return (Pasta / "danfe").string(); }

  // Members are destroyed in reverse order: the owner form and the print environment go while the
  // database session still exists.
  TSessaoTelas Sessao;
  TDanfeEmPdf Amb;
  TForm Dono{nullptr};
  fs::path Pasta;
  std::vector<TEmailEnviado> Emails;

private:
  TEnviaEmail EmailAnterior;
};

// The body without the system's credit. It ends in a blank line, so the text of CreditoSistema can
// be appended directly; lines are parted by a lone carriage return, and the key is shown in eleven
// groups of four digits.
const std::string CorpoDanfe =
    "Segue em anexo arquivo XML e cópia do Danfe referente a NF-e 100.\r\r"
    "Chave da NF-e: 3524 0312 3456 7800 0195 5500 1000 0001 0010 0000 1007\r\r"
    "A consulta de autenticidade pode ser realizada no Portal Nacional da NF-e: https://portal.nfe.exemplo"
    " ou no site da Sefaz Autorizadora.\r\r"
    "Atenciosamente,\r\rEMPRESA TESTE LTDA\rFone: (11) 3333-4444\r\r";

}  // namespace

TEST_F(ImpressaoDanfe, ImprimeComAsViasDaEmpresaEOProtocoloGuardado) {
  const std::string Pdf = (Pasta / "impressa.pdf").string();
  int Copias = 0;
  // The output file is set before printing, and Copias is filled through the pointer while the job
  // is printed.
  Amb.ImprimeNoArquivo(Pdf, &Copias);
  ImprimeDanfeNotaSaida(&Dono, 1);
  // The number comes from NUMEROVIASDANFE, set to 3 in SetUp.
  EXPECT_EQ(Copias, 3);
  const std::string Texto = TextoDoPdf(Pdf);
  // This is the protocol of the invoice's row. The filed XML carries the one ending in 001, so the
  // stored value has to win.
  EXPECT_NE(Texto.find("135240000000123"), std::string::npos) << Texto;
  EXPECT_EQ(Texto.find("CANCELADA"), std::string::npos) << Texto;
  EXPECT_TRUE(Emails.empty());
}

TEST_F(ImpressaoDanfe, EmailComDestinatariosCorpoEAnexos) {
  // The first two cases differ just in EnviaEMailDireto, and "S" leaves the credit out of the
  // body. The third has status C, which changes the subject, the body, the attachments and the
  // text printed on the DANFE.
  const struct {
    const char* Caso;
    const char* Status;
    const char* EnviaDireto;
    std::string Corpo;
    std::vector<std::string> Xmls;
    const char* NoPdf;
  } Casos[] = {
      {"autorizada", "T", "N", CorpoDanfe + "Enviado pelo sistema de gestão", {"-nfe.xml"}, "135240000000123"},
      {"envio direto sem o crédito", "T", "S", CorpoDanfe, {"-nfe.xml"}, "135240000000123"},
      {"cancelada",
       "C",
       "N",
       "Segue em anexo arquivo XML e cópia do Danfe referente a NF-e 100 (Cancelada).\r\r"
       "Chave da NF-e: 3524 0312 3456 7800 0195 5500 1000 0001 0010 0000 1007\r\r"
       "A consulta de autenticidade pode ser realizada no Portal Nacional da NF-e: https://portal.nfe.exemplo"
       " ou no site da Sefaz Autorizadora.\r\r"
       "Esta NF-e foi Cancelada.\rData de Cancelamento: 07/03/2024\rMovito Cancelamento: ERRO NO VALOR\r\r"
       "Atenciosamente,\r\rEMPRESA TESTE LTDA\rFone: (11) 3333-4444\r\rEnviado pelo sistema de gestão",
       {"-nfe.xml", "-can.xml"},
       "CANCELADA"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The list is shared by the cases, so it is emptied for the count below to stand for a single
    // send.
    Emails.clear();
    // The cancellation's protocol, date and reason are written in the authorised cases too, so it
    // is STATUSNOTA alone that decides whether they show up.
    Sessao.Executa({std::string("update NOTAFISCALSAIDA set STATUSNOTA = '") + C.Status +
                    "', PROTOCOLOCANCNFE = '135240000000999', DATACANCELAMENTO = date '2024-03-07',"
                    " MOTIVOCANCELAMENTO = 'ERRO NO VALOR' where PK = 1"});
    GravaIniCliente("eMail", "EnviaEMailDireto", C.EnviaDireto);
    Amb.DisparaEspera();
    EnviaEmailDanfe(&Dono, 1);
    // A fatal check, because the next line takes the first element and an empty list has none.
    ASSERT_EQ(Emails.size(), 1u);
    const TEmailEnviado& E = Emails[0];
    // Both entities' addresses are joined, each closed by a semicolon. The company's additional
    // address goes to the blind copy, not here.
    EXPECT_EQ(E.Para, "cliente@nfe.com.br;transporte@nfe.com.br;");
    EXPECT_EQ(E.Copia, "");
    EXPECT_EQ(E.CopiaOculta, "contador@empresa.com.br;");
    // The std::string makes this a comparison of text; two char pointers would be compared by
    // address.
    const std::string Numero = std::string("100") + (C.Status == std::string("C") ? " (Cancelada)" : "");
    EXPECT_EQ(E.Assunto, "Danfe - NF-e " + Numero);
    EXPECT_EQ(E.Corpo, C.Corpo);
    const std::string XmlNota = MontaCaminhoXMLNFe(Xml(), EncodeDate(2024, 3, 5), Chave);
    std::string Anexos = PastaTemporariaUsuario() + "Danfe - NF-e " + Numero + ".pdf";
    // The eight characters cut off are "-nfe.xml". Each ending is then put on the common stem, so
    // a cancelled note lists the "-nfe.xml" path and the "-can.xml" path beside it, parted by CR
    // LF.
    for (const std::string& Fim : C.Xmls) Anexos += "\r\n" + XmlNota.substr(0, XmlNota.size() - 8) + Fim;
    EXPECT_EQ(E.Anexos, Anexos);
    const std::string Texto = TextoDoPdf(PastaTemporariaUsuario() + "Danfe - NF-e " + Numero + ".pdf");
    EXPECT_NE(Texto.find(C.NoPdf), std::string::npos) << Texto;
  }
}

TEST_F(ImpressaoDanfe, PdfNaPastaDoMesUmaVezSoComONomeLimpo) {
  // In the first case the name "LOJA/CENTRO: SUL " loses the slash, the colon and the trailing
  // space and becomes "LOJACENTRO SUL". The second leaves the customer out and gets "SCAN" from
  // the key of series 900.
  const struct {
    const char* Caso;
    const char* Chave;
    const char* ComNome;
    int Casas;
    const char* Arquivo;
    const char* Mascara;
  } Casos[] = {
      {"com o nome do cliente", Chave, "S", 3, "Danfe - NF-e 100 - LOJACENTRO SUL.pdf", "###,###,###,##0.000"},
      {"série SCAN", ChaveSCAN, "N", 0, "Danfe - NF-e 100 - SCAN .pdf", "###,###,###,##0"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Casas is used for the quantity alone: 3 gives a mask ending in ".000" and 0 one with no
    // decimal point. The values keep two places in both cases.
    Sessao.Executa({"update CONFIGURACAOFATURAMENTO set DIRETORIOARQUIVODANFE = '" + Danfes() +
                        "', SALVARDANFECOMNOMECLIENTE = '" + C.ComNome + "' where FK_EMPRESAS = 1",
                    std::string("update NOTAFISCALSAIDA set CHAVENFE = '") + C.Chave +
                        "', NOMECLIENTE = 'LOJA/CENTRO: SUL ' where PK = 1",
                    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDESAIDA,"
                    " CASASDECIMAISVALORES) values (1, 1, " + std::to_string(C.Casas) + ", 2) matching (FK_EMPRESAS)"});
    const std::string Pdf = Danfes() + "/2024-03/" + C.Arquivo;
    // A new form for each case, opened after the update, so that it works on the rows just
    // written.
    TOperacoesDFe Form(&Dono);
    Form.AbreNotaFiscal(1);
    ASSERT_TRUE(Form.CarregaNFe(true));
    Amb.DisparaEspera();
    Form.ImprimeOuEnviaDanfe(false, true);
    EXPECT_EQ(Form.Danfe.CasasDecimais.MaskqCom, C.Mascara);
    EXPECT_EQ(Form.Danfe.CasasDecimais.MaskvUnCom, "###,###,###,##0.00");
    EXPECT_NE(TextoDoPdf(Pdf).find("DANFE"), std::string::npos);
    // The PDF is replaced by a marker text before the same call is repeated. If the marker
    // survives, an existing file was left alone instead of being written again.
    std::ofstream(Pdf) << "ja gravado";
    Form.ImprimeOuEnviaDanfe(false, true);
    std::string Conteudo;
    std::getline(std::ifstream(Pdf), Conteudo);
    EXPECT_EQ(Conteudo, "ja gravado");
  }
  EXPECT_TRUE(Emails.empty());
}

TEST_F(ImpressaoDanfe, QuandoEnviaOEmailDepoisDaTransmissao) {
  // The option must be on and at least one address must exist, the company's additional one or one
  // of the customer's; either is enough.
  const struct {
    const char* Caso;
    const char* Envia;
    const char* Adicional;
    const char* EmailsNFe;
    bool Esperado;
  } Casos[] = {
      {"endereço adicional e do cliente", "S", "contador@empresa.com.br", "S", true},
      {"sem a opção", "N", "contador@empresa.com.br", "S", false},
      {"só o adicional", "S", "contador@empresa.com.br", "N", true},
      {"só o do cliente", "S", "", "S", true},
      {"nenhum endereço", "S", "", "N", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The second update has no where clause, so it switches both addresses of SetUp at once. With
    // one left marked, the cases without a customer's address would not hold.
    Sessao.Executa({std::string("update CONFIGURACAOFATURAMENTO set ENVIAREMAILAOTRANSMITIRNFE = '") + C.Envia +
                        "', EMAILADICIONALNFE = '" + C.Adicional + "' where FK_EMPRESAS = 1",
                    std::string("update ENTIDADESINTERNET set EMISSAONFE = '") + C.EmailsNFe + "'"});
    TOperacoesDFe Form(&Dono);
    Form.AbreNotaFiscal(1);
    EXPECT_EQ(Form.VerificaEnvioEmail(), C.Esperado);
  }
}

TEST_F(ImpressaoDanfe, NotaDeEntradaComAsCasasDaEmpresaLimitadas) {
  const std::string PastaEntrada = (Pasta / "entrada").string();
  Sessao.Executa({"update or insert into CONFIGURACAOCOMPRAS (PK, FK_EMPRESAS, DIRETORIOARQUIVOSXMLENTRADA)"
                  " values (1, 1, '" + PastaEntrada + "') matching (FK_EMPRESAS)",
                  "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO, CHAVENFE)"
                  " values (5, 1, 20, 100, date '2024-03-05', '" + std::string(Chave) + "')"});
  // The entry note is in the database but its XML is not in the purchases folder yet, so this call
  // yields the message and no print.
  ImprimeDanfeNotaEntrada(&Dono, 5);
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{"Arquivo XML não localizado."});
  const std::string Entrada = MontaCaminhoXMLNFeEntrada(PastaEntrada, EncodeDate(2024, 3, 5), Chave);
  fs::create_directories(fs::path(Entrada).parent_path());
  // The XML of the outgoing note serves as the supplier's file: it is copied to the path derived
  // from the entry folder, the date and the same key.
  fs::copy_file(MontaCaminhoXMLNFe(Xml(), EncodeDate(2024, 3, 5), Chave), Entrada);
  // The configured places are held between 0 and 4: 7 comes out as 4 and -1 as 0. The same number
  // is set for quantities and values, so both limits are checked on both.
  for (const auto& [Casas, Esperadas] : {std::pair{7, 4}, std::pair{-1, 0}}) {
    SCOPED_TRACE(Casas);
    Sessao.Executa({"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA,"
                    " CASASDECIMAISVALORES) values (1, 1, " + std::to_string(Casas) + ", " + std::to_string(Casas) +
                    ") matching (FK_EMPRESAS)"});
    TOperacoesDFe Form(&Dono);
    // The data sets are opened by hand here, after the update, so that the form sees the new
    // number of places; the note's key must be set before its query is reopened.
    Form.cdsEmpresa.Reabre();
    Form.cdsNFEntrada.Params.ParamByName("iPk").Value = TValor::Inteiro32(5);
    Form.cdsNFEntrada.Reabre();
    const std::string Pdf = (Pasta / ("entrada" + std::to_string(Casas) + ".pdf")).string();
    Amb.ImprimeNoArquivo(Pdf);
    Form.ImprimeDanfeNFEntrada();
    EXPECT_EQ(Form.Danfe.CasasDecimais.qCom(), Esperadas);
    EXPECT_EQ(Form.Danfe.CasasDecimais.vUnCom(), Esperadas);
    // The entry row has no protocol, so the one printed is that of the XML, ending in 001. An
    // outgoing note prints the protocol of its row instead.
    EXPECT_NE(TextoDoPdf(Pdf).find("135240000000001"), std::string::npos);
  }
}

namespace {

const std::string CondUso = "A Carta de Correcao e disciplinada pelo Convenio S/N.";

// The correction letter as the transmission files it.
std::string ProcEventoCCe() {
  // The event's Id is made of "ID", the event type 110110, the invoice's key and the sequence in
  // two digits, here 01. The key is repeated in the request and in the reply.
  const std::string Chv = Chave;
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe versao=\"1.00\" "
         "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><evento versao=\"1.00\"><infEvento Id=\"ID110110" + Chv +
         "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>12345678000195</CNPJ><chNFe>" + Chv +
         "</chNFe><dhEvento>2024-03-06T10:00:00-03:00</dhEvento><tpEvento>110110</tpEvento><nSeqEvento>1"
         "</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\"><descEvento>Carta de Correcao"
         "</descEvento><xCorrecao>Cor: AZUL;</xCorrecao><xCondUso>" + CondUso +
         "</xCondUso></detEvento></infEvento></evento><retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb>"
         "<verAplic>SP</verAplic><cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a "
         "NF-e</xMotivo><chNFe>" + Chv + "</chNFe><tpEvento>110110</tpEvento><nSeqEvento>1</nSeqEvento>"
         "<dhRegEvento>2024-03-06T10:01:00-03:00</dhRegEvento><nProt>135240000000555</nProt></infEvento>"
         "</retEvento></procEventoNFe>";
}

// The voiding as the transmission files it, its justification sent without accents.
const std::string ProcInutilizacao =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><procInutNFe versao=\"4.00\" "
    "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><inutNFe versao=\"4.00\"><infInut "
    "Id=\"ID35241234567800019555001000000010000000020\"><tpAmb>2</tpAmb><xServ>INUTILIZAR</xServ><cUF>35</cUF>"
    "<ano>24</ano><CNPJ>12345678000195</CNPJ><mod>55</mod><serie>1</serie><nNFIni>10</nNFIni><nNFFin>20</nNFFin>"
    "<xJust>Falha no sistema, numeracao pulada</xJust></infInut></inutNFe><retInutNFe versao=\"4.00\"><infInut>"
    "<tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>102</cStat><xMotivo>Inutilizacao de numero homologado"
    "</xMotivo><cUF>35</cUF><ano>24</ano><CNPJ>12345678000195</CNPJ><mod>55</mod><serie>1</serie><nNFIni>10"
    "</nNFIni><nNFFin>20</nNFFin><dhRecbto>2024-03-18T08:05:09-03:00</dhRecbto><nProt>135240000000777</nProt>"
    "</infInut></retInutNFe></procInutNFe>";

}  // namespace

TEST_F(ImpressaoDanfe, CartaDeCorrecaoImpressaEmPdfEPorEmail) {
  // The letter's row and its correction repeat what ProcEventoCCe holds: sequence 1, the protocol
  // ending in 555 and the change of "Cor" to "AZUL".
  Sessao.Executa({"update CONFIGURACAOFATURAMENTO set DIRETORIOARQUIVODANFE = '" + Danfes() +
                      "' where FK_EMPRESAS = 1",
                  "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, DATAEMISSAO, NUMEROSEQUENCIACCE,"
                  " DATARECEBIMENTOCCE, PROTOCOLOCCE) values (1, 1, date '2024-03-06', 1, date '2024-03-06',"
                  " '135240000000555')",
                  "insert into IRREGULARIDADESCARTACORRECAO (PK, FK_CARTACORRECAO, CODIGO, DESCRICAO, RETIFICACAO)"
                  " values (1, 1, 22, 'Cor', 'AZUL')"});
  const std::string XmlNota = MontaCaminhoXMLNFe(Xml(), EncodeDate(2024, 3, 5), Chave);
  // The letter is filed by its own date, 6 March, and by its sequence number, not by the invoice's
  // date of 5 March.
  const std::string XmlCarta = MontaCaminhoXMLCCe(Xml(), EncodeDate(2024, 3, 6), Chave, 1);
  // With the invoice's XML moved away, both files are absent and just the invoice is reported, so
  // it is looked for first and ends the attempt. Once it is back, the second call gets as far as
  // the letter's own file.
  fs::rename(XmlNota, XmlNota + ".fora");
  ImprimeCCe(&Dono, 1);
  fs::rename(XmlNota + ".fora", XmlNota);
  ImprimeCCe(&Dono, 1);
  EXPECT_EQ(Amb.Mensagens(),
            (std::vector<std::string>{"Arquivo XML da NF-e não localizado.", "Arquivo XML da CC-e não localizado."}));
  fs::create_directories(fs::path(XmlCarta).parent_path());
  std::ofstream(XmlCarta) << ProcEventoCCe();

  {
    // The inner block ends the form's life before the PDF is read and before the e-mail routine,
    // which is called with the owner alone, does its work.
    TOperacoesDFe Form(&Dono);
    Form.AbreCartaCorrecao(1, 0);
    Amb.DisparaEspera();
    Form.ImprimeOuEnviaCCe(false, true);
  }
  const std::string Texto = TextoDoPdf(Danfes() + "/2024-03/Carta Correção - NF-e 100 - Evento 1.pdf");
  EXPECT_NE(Texto.find("135240000000555"), std::string::npos) << Texto;
  // The protocol and the corrected value both have to reach the page, so a PDF with the invoice's
  // data alone would not pass.
  EXPECT_NE(Texto.find("AZUL"), std::string::npos) << Texto;

  Amb.DisparaEspera();
  EnviaEmailCCe(&Dono, 1);
  ASSERT_EQ(Emails.size(), 1u);
  const TEmailEnviado& E = Emails[0];
  // The letter goes to the same recipients as the DANFE: the marked addresses of entities 10 and
  // 30, and the additional address in blind copy.
  EXPECT_EQ(E.Para, "cliente@nfe.com.br;transporte@nfe.com.br;");
  EXPECT_EQ(E.CopiaOculta, "contador@empresa.com.br;");
  EXPECT_EQ(E.Assunto, "Carta Correção - NF-e 100 - Evento 1.pdf");
  EXPECT_EQ(E.Corpo,
            "Segue em anexo arquivo XML da Carta de Correção Eletrônica (CC-e) referente a NF-e 100.\r\r"
            "Seguem Correções:\r\rCor: AZUL\r\r"
            "Chave da NF-e: 3524 0312 3456 7800 0195 5500 1000 0001 0010 0000 1007\r\r"
            "A consulta de autenticidade pode ser realizada no Portal Nacional da NF-e: https://portal.nfe.exemplo"
            " ou no site da Sefaz Autorizadora.\r\r"
            "Atenciosamente,\r\rEMPRESA TESTE LTDA\rFone: (11) 3333-4444\r\r\r\r\r\r\nEnviado pelo sistema de gestão");
  EXPECT_EQ(E.Anexos, PastaTemporariaUsuario() + "Carta Correção - NF-e 100 - Evento 1.pdf.pdf\r\n" + XmlCarta);
}

TEST_F(ImpressaoDanfe, FormularioDaInutilizacaoComAJustificativaDigitada) {
  // The justification is stored with its accent, "numeração", while the XML has "numeracao". This
  // difference shows which source the printed form uses.
  Sessao.Executa({"insert into NFEINUTILIZADA (PK, FK_SERIENOTA, ANO, NOTAINICIAL, NOTAFINAL, JUSTIFICATIVA)"
                  " values (1, 1, 2024, 10, 20, 'Falha no sistema, numeração pulada')"});
  // The certificate's password is stored encrypted with the key from the application's own key
  // file, the form in which the configuration keeps it.
  Sessao.Executa({"update CONFIGURACAOFATURAMENTO set SENHACERTIFICADODIGITAL = '" +
                  GravaSegredo(TCertificadosTeste::Senha, TChaveSegredos::Abre(ArquivoChaveSegredos())) +
                  "' where FK_EMPRESAS = 1"});
  // The client's certificate and the authority's file are set in the client's ini, while the
  // password above stays in the database.
  GravaIniCliente("Client", "ArqCertDigital", CertificadosTeste().ClientePfx().string());
  GravaIniCliente("Client", "ArquivoCA", CertificadosTeste().CA().string());
  // The first call runs before the XML exists and must end in the message; the same call is
  // repeated once the file is there.
  ImprimeInutilizacao(&Dono, 1, 10, 20);
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{"Arquivo XML da Inutilização não localizado."});
  // The path depends on the state, the CNPJ, the year, the model, the series and the range 10 to
  // 20. These have to agree with the arguments of the print call, or the file is not found.
  const std::string Arquivo = MontaCaminhoXMLInutilizacao(Xml(), "SP", "12.345.678/0001-95", 2024, 55, 1, 10, 20);
  fs::create_directories(fs::path(Arquivo).parent_path());
  std::ofstream(Arquivo) << ProcInutilizacao;
  const std::string Pdf = (Pasta / "inutilizacao.pdf").string();
  Amb.ImprimeNoArquivo(Pdf);
  ImprimeInutilizacao(&Dono, 1, 10, 20);
  const std::string Texto = TextoDoPdf(Pdf);
  // The accented text can come just from the typed row, and the protocol ending in 777 just from
  // the XML: the form joins both.
  EXPECT_NE(Texto.find("Falha no sistema, numeração pulada"), std::string::npos) << Texto;
  EXPECT_NE(Texto.find("135240000000777"), std::string::npos) << Texto;
}

TEST_F(ImpressaoDanfe, SelecionadasComAConfiguracaoDaPrimeira) {
  // A second authorised invoice, number 101 of 6 March, so that the selection below covers two. No
  // XML is filed for it by this test.
  Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO,"
                  " ENTRADASAIDA, NOMECLIENTE, CHAVENFE, STATUSNOTA, PROTOCOLONFE) values (2, 1, 1, 101, 10,"
                  " date '2024-03-06', 'S', 'FULANO DE TAL', '35240312345678000195550010000001011000001012', 'T',"
                  " '135240000000124')"});
  int Dialogos = 0;
  // The handler confirms the configuration dialog whenever it opens and counts the times, so a
  // second opening would be seen as 2.
  Amb.Driver.QuandoAbrir([&Dialogos](TCustomForm& Form) {
    ++Dialogos;
    TDriverSemJanela::Clica(*dynamic_cast<TLibConfigImpressao&>(Form).BtnConfirma);
  });
  Amb.DisparaEspera();
  Amb.DisparaEspera();
  // Numbers 100 to 101 within March 2024 take in both invoices. One dialog against two jobs shows
  // that the second reuses the first one's configuration.
  ImprimeDanfesSelecionadas(&Dono, 1, 100, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), 101);
  EXPECT_EQ(Dialogos, 1);
  size_t Trabalhos = 0;
  // The comparison adds 1 or 0, so this counts the requests with that operation code among
  // everything sent to the print server.
  for (const auto& Pedido : Amb.Cups.Pedidos()) Trabalhos += Pedido.Operacao == 0x0006;
  EXPECT_EQ(Trabalhos, 2u);
}
