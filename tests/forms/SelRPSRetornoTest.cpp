// The RPS return file's import over the real module and database, driven
// by keys and clicks: a São Paulo file naming an issued RPS, one the
// municipality renumbered, a cancelled one and one the database lacks, and
// the receivable documents renumbered; a write failing midway stores
// nothing; another company's file is refused; each case on the session in
// this process and over the application server by TLS on 127.0.0.1.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibEmail.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/SelRPSRetorno.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;
using DriverRetorno = TDriverSemJanela;

// The arguments are joined without padding, so each must already have its field's full width: 8
// characters for Nota, Data and Codigo, 5 for Serie and 12 for Rps. A shorter one would shift the
// fields after it.
std::string LinhaRetornoSP(const char* Nota, const char* Data, const char* Codigo, const char* Serie, const char* Rps,
                           char Situacao) {
  std::string L = std::string("2") + Nota + Data + "093000" + Codigo + "RPS  " + Serie + Rps + "20240305";
  // The fields above take 61 characters; blanks fill the line up to 418, so that Situacao lands at
  // offset 418, the 419th character.
  L.resize(418, ' ');
  return L + Situacao + "\r\n";
}

// Company 1 (CCM 12.345.678) whose store renumbers the titles with the
// NFS-e (6 digits); series 40 ("A"); RPS 1 without NFS-e and with its title
// 000001 of two installments, RPS 2 with NFS-e 500, RPS 3 to be cancelled.
class SelRPSRetorno : public ::testing::TestWithParam<TTransporte> {
protected:
  // The folder is emptied first because a run that was interrupted may have left one under the
  // same process id.
  void SetUp() override {
    Pasta = fs::temp_directory_path() / ("kv_sel_rps_retorno_" + std::to_string(::getpid()));
    fs::remove_all(Pasta);
    fs::create_directories(Pasta);
    // The configuration rows use "update or insert ... matching" so that the statement holds
    // whether or not the company already has one. Title 201 belongs to note 101 and its
    // installments to the title, hence the order. RPS 2 starts with NFS-e 500 so that a file
    // naming another number for it is a renumbering.
    Sessao.Executa({
        "update EMPRESAS set CCM = '12.345.678', CODIGOMUNICIPIO = '3550308' where PK = 1",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, SOBREPOECODIGORPSPORNFSTITULO) values"
        " (1, 1, 'S') matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, TAMANHONUMEROTITULO) values (1, 6)"
        " matching (FK_EMPRESA)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'RPS', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO, SEQUENCIAL, SERIERPS) values (40, 7, 'RPS', 1,"
        " (select PK from MODELODOCUMENTOFISCAL where CODIGO = '999'), 1, 'S', 'S', 'A')",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA, FK_PAISES)"
        " values (10, 10, 'ENGENHARIA', 'S', 1, 'S', 1)",
        Nota(101, 1, "null"),
        Nota(102, 2, "500"),
        Nota(103, 3, "null"),
        "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_NOTAFISCALSAIDA, PAGARRECEBER, DATAEMISSAO,"
        " VALORTOTAL, DOCUMENTO) values (201, 1, 10, 101, 'R', '2024-03-05', 100, '000001')",
        "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DOCUMENTOPARCELA, VALORTOTAL,"
        " DATAVENCIMENTO) values (211, 201, 1, '000001-1', 50, '2024-04-05')",
        "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DOCUMENTOPARCELA, VALORTOTAL,"
        " DATAVENCIMENTO) values (212, 201, 2, '000001-2', 50, '2024-05-05')",
    });
    // Loaded again since the rows above were changed by plain SQL.
    RecarregaConfiguracaoLoja();
  }
  // The ini outlives the test's database, so the remembered folder is blanked before the folder
  // itself is removed.
  void TearDown() override {
    GravaIniCliente("Diretorios", "RetornoRPS_0001", "");
    fs::remove_all(Pasta);
  }
  // CodigoNota goes into the SQL as given: digits, or null for an RPS that has no NFS-e yet.
  static std::string Nota(int Pk, int Rps, const char* CodigoNota) {
    return "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_ENTIDADES, CODIGORPS, CODIGONOTA,"
           " DATAEMISSAO, DATAEMISSAORPS, NOTASERVICO, ENTRADASAIDA, STATUSNOTA, NOMECLIENTE) values (" +
           std::to_string(Pk) + ", 1, 40, 10, " + std::to_string(Rps) + ", " + CodigoNota +
           ", date '2024-03-05', date '2024-03-05', 'S', 'S', 'N', 'ENGENHARIA')";
  }
  // Wraps the lines in a header with the company's registration and a footer "9", and returns the
  // path. Each call replaces retorno.txt. The default CCM is the company's 12.345.678 without the
  // dots; another value makes the file someone else's.
  std::string Arquivo(const std::string& Linhas, const char* CCM = "12345678") {
    const fs::path Caminho = Pasta / "retorno.txt";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is handed out. Binary mode keeps "\r\n" as written.
    std::ofstream(Caminho, std::ios::binary) << "1" "001" << CCM << "2024030120240331" "\r\n" << Linhas << "9\r\n";
    return Caminho.string();
  }
  // The form opened from the menu, the file typed, the boxes unticked and confirmed.
  void Importa(const std::string& Caminho) {
    // Shows that the handler ran; a form that never opened would otherwise go unnoticed here.
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto* Edit = DriverRetorno::Procura<TCustomEdit>(F, "ECArquivo");
      ASSERT_NE(Edit, nullptr);
      DriverRetorno::Clica(*Edit);
      Edit->SelectAll();
      DriverRetorno::Digita(Caminho);
      DriverRetorno::Pressiona(Teclas::VK_TAB);
      // A click inverts a box, and both start ticked, so one click on each turns mailing and
      // printing off.
      for (const char* Caixa : {"CBEnviarEmail", "CBImprimirNFSe"})
        DriverRetorno::Clica(*DriverRetorno::Procura<TControl>(F, Caixa));
      DriverRetorno::Clica(*DriverRetorno::Procura<TControl>(F, "BtnConfirma"));
      F.Close();
    });
    AbreSelRPSRetorno(nullptr, "");
    EXPECT_TRUE(Abriu);
  }
  // Ordered by the NFS-e number too, since a renumbered RPS has two rows, such as 500 and 600 for
  // RPS 2. Null columns come back as the text "null".
  TLinhas Notas() {
    return Sessao.Linhas("select CODIGORPS, CODIGONOTA, STATUSNOTA, NOTAEMITIDA, CODIGOVERIFICACAONFS, DATAEMISSAO"
                         " from NOTAFISCALSAIDA where FK_SERIENOTA = 40 order by CODIGORPS, CODIGONOTA");
  }

  // The session comes first so that it is built before the driver and the script and outlives
  // them.
  TSessaoTelas Sessao{"ADMINISTRADOR", GetParam()};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
};

TEST_P(SelRPSRetorno, GravaEmitidasRenumeradasCanceladasENovas) {
  // One line for each outcome: RPS 1 gets its first number, RPS 2 goes from 500 to 600, RPS 3 is
  // cancelled, and 9 and 8 are not in the database, the first cancelled and the second normal.
  Importa(Arquivo(LinhaRetornoSP("00000321", "20240306", "XPTO4321", "A    ", "000000000001", 'N') +
                  LinhaRetornoSP("00000600", "20240307", "RENU0600", "A    ", "000000000002", 'N') +
                  LinhaRetornoSP("00000322", "20240308", "CANC0322", "A    ", "000000000003", 'C') +
                  LinhaRetornoSP("00000330", "20240309", "NOVA0330", "A    ", "000000000009", 'C') +
                  LinhaRetornoSP("00000331", "20240309", "NADA0331", "A    ", "000000000008", 'N')));
  // RPS 8 is reported and dropped, while RPS 9, equally unknown but cancelled, gives no message
  // and is stored.
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{
                                  "RPS:8 Serie:A não encontrada e será desconsiderada do arquivo texto.",
                                  "Importação finalizada."}));
  // The old 500 stays as a cancelled row with its own date, and 600 is a new row. The cancelled
  // 322 and 330 take the file's date but no verification code.
  EXPECT_EQ(Notas(), (TLinhas{{"1", "321", "T", "S", "XPTO4321", "06/03/2024"},
                              {"2", "500", "C", "S", "null", "05/03/2024"},
                              {"2", "600", "T", "S", "RENU0600", "07/03/2024"},
                              {"3", "322", "C", "S", "null", "08/03/2024"},
                              {"9", "330", "C", "S", "null", "09/03/2024"}}));
  // Number 321 is padded to the configured 6 digits, and each installment keeps its suffix:
  // 000001-2 becomes 000321-2.
  EXPECT_EQ(Sessao.Linhas("select T.DOCUMENTO, P.DOCUMENTOPARCELA from TITULOPAGARRECEBER T"
                          " join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK where T.PK = 201 order by P.PK"),
            (TLinhas{{"000321", "000321-1"}, {"000321", "000321-2"}}));
  // What is remembered is the file's folder, without retorno.txt.
  EXPECT_EQ(LeIniCliente("Diretorios", "RetornoRPS_0001"), Pasta.string());
}

TEST_P(SelRPSRetorno, FalhaNoMeioNadaGrava) {
  // Makes the database refuse number 777, which the second line of the file carries. The notes
  // without a number don't break the constraint, as a check on null is not false.
  Sessao.Executa({"alter table NOTAFISCALSAIDA add constraint CK_TESTE_RETORNO check (CODIGONOTA <> 777)"});
  // The failure reaches the application's handler.
  std::string Erro;
  // The exception travels out of the form's handler and out of Importa, past its closing check. If
  // nothing were thrown, Erro would stay empty and the comparison below would fail.
  try {
    Importa(Arquivo(LinhaRetornoSP("00000321", "20240306", "XPTO4321", "A    ", "000000000001", 'N') +
                    LinhaRetornoSP("00000777", "20240307", "FALH0777", "A    ", "000000000003", 'N')));
  } catch (const std::exception& E) {
    Erro = E.what();
  }
  // The message is the import's own and not the database's text about the constraint.
  EXPECT_EQ(Erro, "Erro de gravação do retorno das Notas fiscais Eletrônicas.");
  // RPS 1 comes first in the file and is valid, yet it is unchanged too: both lines stand or fall
  // together.
  EXPECT_EQ(Notas(), (TLinhas{{"1", "null", "N", "null", "null", "05/03/2024"},
                              {"2", "500", "N", "null", "null", "05/03/2024"},
                              {"3", "null", "N", "null", "null", "05/03/2024"}}));
  // The title's renumbering is undone with the note's.
  EXPECT_EQ(Sessao.Valor("select DOCUMENTO from TITULOPAGARRECEBER where PK = 201"), "000001");
}

TEST_P(SelRPSRetorno, ArquivoDeOutraEmpresa) {
  // The line itself would be accepted for RPS 1; the header's 87654321 is what differs from the
  // company's 12345678.
  Importa(Arquivo(LinhaRetornoSP("00000321", "20240306", "XPTO4321", "A    ", "000000000001", 'N'), "87654321"));
  // The refusal doesn't end the run at once: the missing footer and the closing message still
  // follow, in this order.
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{
                                  "Inscrição municipal do arquivo:87654321 não corresponde a esta empresa.",
                                  "Rodapé do arquivo não encontrado.", "Importação finalizada."}));
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA where CODIGONOTA = 321"), "0");
}

// A Barueri error file shown with the municipality's texts, nothing stored.
TEST_P(SelRPSRetorno, ArquivoDeErrosDeBarueri) {
  // Must come before the form is opened, which already shows the mail box disabled for this city.
  Sessao.Executa({"update EMPRESAS set CODIGOMUNICIPIO = '3505708', CCM = '1234567' where PK = 1"});
  const fs::path Caminho = Pasta / "RETORNO.ERR";
  // Written by hand because this layout differs from the one LinhaRetornoSP builds. The error code
  // 101 stands at the end of the line, closed by ";".
  std::ofstream(Caminho, std::ios::binary) << "1" "1234567" "PMB002" "20240308012" "\r\n"
                                              "2RPS  " "1   " "     " "0000000001" "resto" "101;" "\r\n";
  std::string Erros;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    // With this box disabled the test drives the form itself instead of calling Importa, which
    // clicks it.
    EXPECT_FALSE(DriverRetorno::Procura<TControl>(F, "CBEnviarEmail")->Enabled());
    auto* Edit = DriverRetorno::Procura<TCustomEdit>(F, "ECArquivo");
    DriverRetorno::Clica(*Edit);
    Edit->SelectAll();
    DriverRetorno::Digita(Caminho.string());
    DriverRetorno::Pressiona(Teclas::VK_TAB);
    DriverRetorno::Clica(*DriverRetorno::Procura<TControl>(F, "BtnConfirma"));
    // Read before the form is closed, while its controls still exist.
    Erros = DriverRetorno::Procura<TCustomEdit>(F, "REErrosBarueri")->Text();
    F.Close();
  });
  AbreSelRPSRetorno(nullptr, "");
  EXPECT_EQ(Erros, "Linha do Texto: 2      Tipo Registro: 2   Erro: 101   RPS: 0000000001   Série: 1\r\n"
                   "Mensagem: Inscrição do Prestador de Serviços não encontrada na base de dados da PMB\r\n"
                   "Solução.: Informar uma Inscrição do Prestador Válida\r\n\r\n");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Importação finalizada."});
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA where NOTAEMITIDA = 'S'"), "0");
}

// The NFS-e of the file mailed to the client's NF-e addresses with its print
// link; the same NFS-e mailed again through the direct entry.
TEST_P(SelRPSRetorno, EmailDaNFSeComOLink) {
  // Two addresses of the same client that differ in EMISSAONFE, so the test can tell whether the
  // flag is respected. The item's description is expected in the mail's body.
  Sessao.Executa({"insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET,"
                  " EMISSAONFE) values (301, 10, 1, 'fiscal@engenharia.com', 'S')",
                  "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET,"
                  " EMISSAONFE) values (302, 10, 1, 'outro@engenharia.com', 'N')",
                  "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, DESCRICAOPRODUTO) values"
                  " (401, 101, 1, 'MONTAGEM')"});
  struct TEnviado {
    std::string Para, Assunto, Corpo;
  };
  std::vector<TEnviado> Enviados;
  // Messages are collected instead of sent. The routine holds Enviados by reference, so the
  // previous one has to be put back before this test returns.
  const TRotinaEnviaEmail Anterior = InstalaRotinaEnviaEmail(
      [&Enviados](const std::string& Para, const std::string&, const std::string&, const std::string& Assunto,
                  const std::string& Corpo, const std::string&, bool) { Enviados.push_back({Para, Assunto, Corpo}); });
  bool Abriu = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Abriu = true;
    auto* Edit = DriverRetorno::Procura<TCustomEdit>(F, "ECArquivo");
    DriverRetorno::Clica(*Edit);
    Edit->SelectAll();
    DriverRetorno::Digita(Arquivo(LinhaRetornoSP("00000321", "20240306", "XPTO4321", "A    ", "000000000001", 'N')));
    DriverRetorno::Pressiona(Teclas::VK_TAB);
    // Just the print box is clicked; the mail box stays ticked, which is what makes the import
    // send the message.
    DriverRetorno::Clica(*DriverRetorno::Procura<TControl>(F, "CBImprimirNFSe"));
    DriverRetorno::Clica(*DriverRetorno::Procura<TControl>(F, "BtnConfirma"));
    F.Close();
  });
  AbreSelRPSRetorno(nullptr, "");
  // Depends on the import above: note 321 and its verification code must already be stored for
  // series "A", RPS 1.
  AbreSelRPSRetornoEmail(nullptr, "A", 1);
  // Restored ahead of the ASSERT below, which leaves the test when it fails and would otherwise
  // keep a routine pointing to a destroyed vector.
  InstalaRotinaEnviaEmail(Anterior);
  EXPECT_TRUE(Abriu);
  // One message from the import and one from the direct entry; the loop holds both to the same
  // text.
  ASSERT_EQ(Enviados.size(), 2u);
  for (const TEnviado& E : Enviados) {
    // The whole list is compared, so the address flagged 'N' must be absent. Even a single address
    // is followed by ";".
    EXPECT_EQ(E.Para, "fiscal@engenharia.com;");
    EXPECT_EQ(E.Assunto, "NF-e de Serviço - 321");
    EXPECT_NE(E.Corpo.find("Prezado Cliente,\r\rEncaminhamos abaixo os links para impressão da Nota Fiscal eletrônica"
                           " número 321, referente a:\r\rMONTAGEM\r"),
              std::string::npos)
        << E.Corpo;
    // The link takes the registration without dots, the number without leading zeros and the
    // verification code; the blank after it keeps the next text out of the link.
    EXPECT_NE(E.Corpo.find("/contribuinte/notaprint.aspx?inscricao=12345678&nf=321&verificacao=XPTO4321 "),
              std::string::npos)
        << E.Corpo;
    EXPECT_NE(E.Corpo.find("Número da NF-e: 321\rCód. verificação: XPTO4321\r"), std::string::npos) << E.Corpo;
  }
}

// On the session in this process, and over the application server by TLS
// on 127.0.0.1.
INSTANTIATE_TEST_SUITE_P(NaSessao, SelRPSRetorno, ::testing::Values(TTransporte::Padrao));
// Kept as a separate instantiation so that the server's cases can be filtered by their prefix.
INSTANTIATE_TEST_SUITE_P(PeloServidor, SelRPSRetorno, ::testing::Values(TTransporte::Tcp));

}  // namespace
