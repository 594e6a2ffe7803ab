// The monthly archives of the NF-e XML files and DANFE PDFs over the real
// module: the ZIPs read back with Python's zipfile, the e-mail through the
// mail routine, and the direct e-mail to a local fake SMTP server with the
// operations form's log and progress bar.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibEmail.h"
#include "Lib/printing/KvRelatorio.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/base/DataHora.h"
#include "platform/crypto/Base64.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "regras/fiscal/CaminhosXML.h"
#include "tests/comum/ListaZip.h"
#include "tests/comum/SmtpFalso.h"
#include "tests/forms/NotaNFeTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;
using TNomes = std::vector<std::string>;

const std::string K1 = "35240312345678000195550010000002011000002015";
const std::string K2 = "35240312345678000195550010000002021000002020";
const std::string K3 = "35240312345678000195550010000002031000002036";
// The only key of April: its invoice and its XML exist so that the archives of March can be seen
// to leave them out.
const std::string K4 = "35240412345678000195550010000002041000002041";

// What the installed mail routine keeps of a call; its other arguments are dropped.
struct TEmailRegistrado {
  std::string Para, Assunto, Corpo, Anexos;
};

// The text of a message's base64 parts, decoded, one after the other.
std::string PartesDecodificadas(const std::string& Dados) {
  const std::string Marca = "Content-Transfer-Encoding: base64\r\n";
  std::string Texto;
  for (size_t P = Dados.find(Marca); P != std::string::npos; P = Dados.find(Marca, P + 1)) {
    // Skips the four characters of the blank line that ends the part's headers, so the body starts
    // at its first base64 character.
    const size_t Corpo = Dados.find("\r\n\r\n", P) + 4;
    // The body runs up to the line that opens the next boundary, or to the end of the message when
    // there is none.
    const size_t Fim = Dados.find("\r\n--", Corpo);
    // A part that does not decode leaves a question mark in the text, so a search for its content
    // fails without stopping the loop.
    Texto += DecodificaBase64(Dados.substr(Corpo, Fim == std::string::npos ? std::string::npos : Fim - Corpo))
                 .value_or("?");
  }
  return Texto;
}

// Each case runs CompactaArquivosXML over the same four invoices and files and then looks at the
// archives, at the mails caught in Emails or at those received by Smtp. SetUp points the folders,
// the mail server and the mail routine at the fixture, and TearDown puts the process-wide ones
// back.
class ArquivosNFe : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps the folders of cases running at the same time in separate processes
    // apart.
    Pasta = fs::temp_directory_path() / ("kv_arquivos_nfe_" + std::to_string(::getpid()));
    fs::create_directories(Pasta / "saida");
    // The e-mailed archives are made in the temporary folder under fixed
    // names: each case gets one of its own, as cases run side by side (the
    // database engine, already started, keeps its own lock folder).
    fs::create_directories(Pasta / "tmp");
    // Copied into a string before setenv, which may invalidate the pointer getenv gave. The
    // optional tells a variable that was not set from one that was, for TearDown.
    TmpdirAnterior = std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
    setenv("TMPDIR", (Pasta / "tmp").c_str(), 1);
    Sessao.Executa(Cadastros);
    // The fake server's port goes into the mail settings, so Smtp must be listening by now; as a
    // member it is built before SetUp runs. Customer 10 gets an address of its own, while the
    // batch address belongs to the company.
    Sessao.Executa({
        "update CONFIGURACAOFATURAMENTO set DIRETORIONFEARQUIVOSXML = '" + Xml() + "', DIRETORIOARQUIVODANFE = '" +
            Danfes() + "', SALVARDANFECOMNOMECLIENTE = 'N' where FK_EMPRESAS = 1",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, EMAILENVIOXMLLOTE)"
        " values (1, 1, 'contador@escritorio.com.br') matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOCOMUM (PK, ENVIOEMAILCONTA, ENVIOEMAILHOST, ENVIOEMAILPORTA,"
        " ENVIOEMAILUSASSL, ENVIOEMAILUSATLS) values (1, 'nfe@empresa.com.br', '127.0.0.1', " +
            std::to_string(Smtp.Porta()) + ", 'N', 'N') matching (PK)",
        "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, EMISSAONFE, ENDERECOINTERNET)"
        " values (1, 10, 1, 'S', 'loja@sul.com.br')",
    });
    // The dates and customers tell the filters apart: the whole of March takes 201, 202 and 203,
    // while customer 10 from the 5th to the 20th takes 201 and 202, both on the edges of the
    // period.
    Nota(11, 201, K1, "2024-03-05", 10, "T");
    Nota(12, 202, K2, "2024-03-20", 10, "C");
    Nota(13, 203, K3, "2024-03-25", 30, "T");
    Nota(14, 204, K4, "2024-04-02", 10, "T");
    // The cancelled 202 has two XML files, the invoice and its cancellation, and a DANFE with the
    // mark in its name. The other invoices have one XML each, and 204 has no DANFE.
    for (const std::string& Arquivo :
         {MontaCaminhoXMLNFe(Xml(), Marco(5), K1), MontaCaminhoXMLNFe(Xml(), Marco(20), K2),
          MontaCaminhoXMLCancelamentoNFe(Xml(), Marco(20), K2), MontaCaminhoXMLNFe(Xml(), Marco(25), K3),
          MontaCaminhoXMLNFe(Xml(), EncodeDate(2024, 4, 2), K4), Danfes() + "/2024-03/Danfe - NF-e 201.pdf",
          Danfes() + "/2024-03/Danfe - NF-e 202 (Cancelada).pdf", Danfes() + "/2024-03/Danfe - NF-e 203.pdf"}) {
      // An ofstream creates the file but not its folders, so these come first.
      fs::create_directories(fs::path(Arquivo).parent_path());
      // Each file holds its own path, so no two have the same content.
      std::ofstream(Arquivo) << Arquivo;
    }
    GravaIniCliente("DFe", "CreditoSistemaTexto", "CREDITO TEXTO");
    GravaIniCliente("DFe", "CreditoSistemaHtml", "<i>CREDITO HTML</i>");
    GravaIniCliente("DFe", "SufixoRemetente", "- NF-e");
    // The installed routine is the starting point; the cases of the direct e-mail switch this on
    // themselves.
    GravaIniCliente("eMail", "EnviaEMailDireto", "N");
    // The routine is global and the lambda holds this fixture, so the one it replaces is kept and
    // put back in TearDown, before Emails is destroyed.
    RotinaAnterior = InstalaRotinaEnviaEmail([this](const std::string& Para, const std::string&, const std::string&,
                                                    const std::string& Assunto, const std::string& Corpo,
                                                    const std::string& Anexos, bool) {
      Emails.push_back({Para, Assunto, Corpo, Anexos});
    });
  }
  void TearDown() override {
    InstalaRotinaEnviaEmail(RotinaAnterior);
    if (TmpdirAnterior)
      setenv("TMPDIR", TmpdirAnterior->c_str(), 1);
    else
      unsetenv("TMPDIR");
    // Comes last, when TMPDIR no longer points inside the folder.
    fs::remove_all(Pasta);
  }

  static TDateTime Marco(int Dia) { return EncodeDate(2024, 3, Dia); }
  std::string Xml() const { return (Pasta / "xml").string(); }
  std::string Danfes() const { return (Pasta / "danfe").string(); }
  std::string Saida() const { return (Pasta / "saida").string(); }
  // The customer name carries a slash, a colon and a trailing space on purpose: the archive names
  // must come out as LOJASUL CENTRO, while the mail's text keeps LOJA/SUL: CENTRO.
  void Nota(int Pk, int Numero, const std::string& Chave, const char* Emissao, int Cliente, const char* Status) {
    Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES,"
                    " DATAEMISSAO, ENTRADASAIDA, NOMECLIENTE, CHAVENFE, STATUSNOTA) values (" +
                    std::to_string(Pk) + ", 1, 1, " + std::to_string(Numero) + ", " + std::to_string(Cliente) +
                    ", date '" + Emissao + "', 'S', 'LOJA/SUL: CENTRO ', '" + Chave + "', '" + Status + "')"});
  }

  // The operations form as the direct e-mail leaves it: its log, its bar
  // and the error flag, read before "Fechar" is clicked.
  struct TFormAoFim {
    std::string Log;
    int Barra = 0;
    bool Erro = false;
  };
  // Must be called before CompactaArquivosXML, as the handler runs when the form opens within that
  // call. Each call starts a new result, shared by the handler and the fixture, so a reading from
  // an earlier send cannot pass for the new one.
  void FechaAoFim() {
    auto Fim = std::make_shared<TFormAoFim>();
    FFim = Fim;
    Janelas.QuandoAbrir([Fim](TCustomForm& Form) {
      // The cast to a reference throws if the window that opened is not the operations form.
      auto& F = dynamic_cast<TOperacoesDFe&>(Form);
      *Fim = {F.mmDFe->Text(), F.BarraProgresso->Progress(), F.ErroEnvioEmail};
      TDriverSemJanela::Clica(*F.BtnFechar);
    });
  }
  // Gives the default values, bar at 0 and no error, when FechaAoFim was not called or its handler
  // never ran.
  TFormAoFim Lido() const { return FFim ? *FFim : TFormAoFim{}; }

  TSmtpFalso Smtp;
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TForm Dono{nullptr};
  fs::path Pasta;
  std::optional<std::string> TmpdirAnterior;
  std::vector<TEmailRegistrado> Emails;

private:
  TRotinaEnviaEmail RotinaAnterior;
  std::shared_ptr<TFormAoFim> FFim;
};

}  // namespace

TEST_F(ArquivosNFe, ArquivosNaPastaComOsNomesSolos) {
  // Customer 0 takes in all customers. Of the last two flags, the first adds the DANFE archive and
  // the second sends the archives by e-mail instead of leaving them in the folder.
  CompactaArquivosXML(&Dono, 0, true, Marco(1), Marco(31), true, false, Saida());
  EXPECT_EQ(ListaZip(Saida() + "/XML NF-e - 03_2024.zip"),
            (TNomes{K1 + "-nfe.xml", K2 + "-nfe.xml", K2 + "-can.xml", K3 + "-nfe.xml"}));
  EXPECT_EQ(ListaZip(Saida() + "/Danfe - 03_2024.zip"),
            (TNomes{"Danfe - NF-e 201.pdf", "Danfe - NF-e 202 (Cancelada).pdf", "Danfe - NF-e 203.pdf"}));

  // With the XML of 201 gone, the archive must still be made from the remaining files. It has the
  // same name as the one above, so K1 missing from the list also shows that the old archive was
  // replaced and not added to.
  fs::remove(MontaCaminhoXMLNFe(Xml(), Marco(5), K1));
  CompactaArquivosXML(&Dono, 0, true, Marco(1), Marco(31), false, false, Saida());
  EXPECT_EQ(ListaZip(Saida() + "/XML NF-e - 03_2024.zip"),
            (TNomes{K2 + "-nfe.xml", K2 + "-can.xml", K3 + "-nfe.xml"}));

  // A customer and part of a month both enter the name. Invoice 201 fits the filter but its file
  // was removed above, and 203 is outside the period and of another customer, which leaves the two
  // files of 202.
  CompactaArquivosXML(&Dono, 10, true, Marco(5), Marco(20), false, false, Saida());
  EXPECT_EQ(ListaZip(Saida() + "/XML NF-e - LOJASUL CENTRO - 05 a 20 de 03_2024.zip"),
            (TNomes{K2 + "-nfe.xml", K2 + "-can.xml"}));
  EXPECT_FALSE(fs::exists(Saida() + "/Danfe - LOJASUL CENTRO - 05 a 20 de 03_2024.zip"));
  EXPECT_TRUE(Emails.empty());
  EXPECT_TRUE(Janelas.Mostrados().empty());
}

TEST_F(ArquivosNFe, EmailDoClientePelaRotinaDeEmail) {
  CompactaArquivosXML(&Dono, 10, true, Marco(5), Marco(20), true, true, Saida());
  ASSERT_EQ(Emails.size(), 1u);
  const TEmailRegistrado& E = Emails[0];
  // The customer's own address, and not the company's batch address, ended by a semicolon.
  EXPECT_EQ(E.Para, "loja@sul.com.br;");
  EXPECT_EQ(E.Assunto, "Arquivos contendo NF-e´s emitidas de nossa parte para: LOJA/SUL: CENTRO - 05 a 20 de 03_2024");
  // The mail routine gets the plain text credit; the direct e-mail below carries the HTML one.
  EXPECT_NE(E.Corpo.find(". Empresa: LOJA/SUL: CENTRO\r\n. Periodo: 05 a 20 de 03_2024\r\n\r\n\r\nCREDITO TEXTO"),
            std::string::npos)
      << E.Corpo;
  // E-mailed archives are looked for in the temporary folder, which SetUp moved inside the case's
  // own, and not in the output folder passed to the call.
  const std::string ZipXml = PastaTemporariaUsuario() + "XML NF-e - LOJASUL CENTRO - 05 a 20 de 03_2024.zip";
  const std::string ZipDanfe = PastaTemporariaUsuario() + "Danfe - LOJASUL CENTRO - 05 a 20 de 03_2024.zip";
  EXPECT_EQ(E.Anexos, ZipXml + ";" + ZipDanfe);
  EXPECT_EQ(ListaZip(ZipDanfe), (TNomes{"Danfe - NF-e 201.pdf", "Danfe - NF-e 202 (Cancelada).pdf"}));
  EXPECT_TRUE(Janelas.Mostrados().empty());
}

TEST_F(ArquivosNFe, EmailDiretoAoServidorComOLogEABarra) {
  // Lower case here and upper case in the next case: both must turn the direct e-mail on.
  GravaIniCliente("eMail", "EnviaEMailDireto", "s");
  FechaAoFim();
  CompactaArquivosXML(&Dono, 0, true, Marco(1), Marco(31), true, true, Saida());
  // Without a customer the subject names the company, and the month keeps its slash, which the
  // archive names turn into an underscore.
  const std::string Assunto =
      "Arquivos contendo NF-e´s emitidas por: EMPRESA TESTE LTDA - CNPJ: 12.345.678/0001-95 do mês: 03/2024";
  EXPECT_EQ(Lido().Log, "Preparando o Envio de email:\r   " + Assunto +
                            "\rIniciando processo de envio.\rIniciando os envios.\rConfigurando o cabeçalho do "
                            "e-mail.\rProcessando lista de destinatários.\rEnviando dados.\rDesconectando do "
                            "servidor de e-mail.\rTerminando e limpando.\r\rFim de Envio de email.\r");
  EXPECT_EQ(Lido().Barra, 11);
  EXPECT_FALSE(Lido().Erro);
  const std::vector<TMensagemSmtp> Recebidas = Smtp.Recebidas();
  ASSERT_EQ(Recebidas.size(), 1u);
  const TMensagemSmtp& M = Recebidas[0];
  EXPECT_EQ(M.De, "nfe@empresa.com.br");
  // With customer 0 the mail goes to the address of EMAILENVIOXMLLOTE.
  EXPECT_EQ(M.Para, TNomes{"contador@escritorio.com.br"});
  // The subject has characters outside ASCII, so it travels as an encoded word: the UTF-8 bytes in
  // base64 between the charset mark and the closing signs.
  EXPECT_NE(M.Dados.find("\r\nSubject: =?UTF-8?B?" + CodificaBase64(Assunto) + "?=\r\n"), std::string::npos);
  // The suffix of the ini file is joined to the company name as it stands, hence no space before
  // the hyphen.
  EXPECT_NE(M.Dados.find("\r\nFrom: \"EMPRESA TESTE LTDA- NF-e\" <nfe@empresa.com.br>\r\n"), std::string::npos);
  EXPECT_NE(M.Dados.find("Content-Type: text/html"), std::string::npos);
  const std::string Partes = PartesDecodificadas(M.Dados);
  EXPECT_NE(Partes.find("- Periodo: <b>03/2024</b><br>"), std::string::npos) << Partes;
  EXPECT_NE(Partes.find("<i>CREDITO HTML</i></FONT></FONT></body></html>"), std::string::npos) << Partes;
  for (const char* Zip : {"XML NF-e - 03_2024.zip", "Danfe - 03_2024.zip"}) {
    SCOPED_TRACE(Zip);
    EXPECT_NE(M.Dados.find("filename=\"" + std::string(Zip) + "\""), std::string::npos);
    // Read as binary, since the bytes on disk must be found unbroken in the decoded attachment.
    std::ifstream Arquivo(PastaTemporariaUsuario() + Zip, std::ios::binary);
    const std::string Conteudo{std::istreambuf_iterator<char>(Arquivo), {}};
    EXPECT_NE(Partes.find(Conteudo), std::string::npos);
  }
  // The direct e-mail does not pass through the installed routine.
  EXPECT_TRUE(Emails.empty());
}

TEST_F(ArquivosNFe, EmailDiretoRecusadoOuSemDestinatario) {
  GravaIniCliente("eMail", "EnviaEMailDireto", "S");
  Smtp.RecusaProximas(3);
  FechaAoFim();
  CompactaArquivosXML(&Dono, 0, true, Marco(1), Marco(31), false, true, Saida());
  // The subject is in the singular here because the DANFE flag is off and a single archive is
  // sent.
  EXPECT_TRUE(Lido().Log.ends_with(
      "*** Erro ao Enviar o email: Arquivo contendo NF-e´s emitidas por: EMPRESA TESTE LTDA - CNPJ: "
      "12.345.678/0001-95 do mês: 03/2024\r"))
      << Lido().Log;
  EXPECT_TRUE(Lido().Erro);
  ASSERT_EQ(Roteiro.Textos().size(), 1u);
  EXPECT_TRUE(Roteiro.Textos()[0].starts_with("Falha ao enviar e-mail: ")) << Roteiro.Textos()[0];
  EXPECT_TRUE(Smtp.Recebidas().empty());

  // The second half takes the recipient away; the call must then end in a message and not in a
  // send.
  Sessao.Executa({"update CONFIGURACAOGERAL set EMAILENVIOXMLLOTE = '' where FK_EMPRESAS = 1"});
  FechaAoFim();
  CompactaArquivosXML(&Dono, 0, true, Marco(1), Marco(31), false, true, Saida());
  EXPECT_EQ(Roteiro.Textos().back(), "Endereço de e-mail do Destinatário não informado.");
  EXPECT_EQ(Lido().Log, "");
  // Counted over both calls: the total is exactly the three refusals armed at the start.
  EXPECT_EQ(Smtp.Recusadas(), 3);
}
