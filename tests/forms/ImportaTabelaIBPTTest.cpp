// The IBPT tables read by the screen over a real database, as a user
// confirms it: the NCM register and each state's totals, rates with comma or
// point, two exceptions of one code, a second read of the same version in
// place, and an older validity or a missing state's file stopping before
// anything is stored; the archive downloaded from a local https server and
// read, a redirect to http or an unknown certificate refused.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "client/RotinasAbertura.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;
using Driver = TDriverSemJanela;

const std::string CabecalhoIBPT =
    "codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;vigenciainicio;vigenciafim;chave;"
    "versao;fonte\r\n";

std::string TabelaIBPT(const std::string& Vigencia, const std::string& Estadual) {
  // Estadual goes into the first line alone; the line with exception 01 keeps 18.00. The first
  // writes its rates with commas and the second with points, and 0104 is a service code of four
  // digits that must keep its form.
  return CabecalhoIBPT + "84713012;;0;Maquinas portateis;4,20;15,45;" + Estadual + ";0;" + Vigencia +
         ";31/12/2024;AB12;24.1.A;IBPT\r\n"
         "84713012;01;0;Maquinas ex 01;4.20;15.45;18.00;0;" +
         Vigencia + ";31/12/2024;AB12;24.1.A;IBPT\r\n0104;;1;Servico;10,00;0;0;2,5;" + Vigencia +
         ";31/12/2024;AB12;24.1.A;IBPT\r\n";
}

class ImportaTabelaIBPTTelas : public ::testing::Test {
protected:
  // The transport is a parameter so that a derived fixture can run the same steps through the
  // server.
  explicit ImportaTabelaIBPTTelas(TTransporte Transporte = TTransporte::Local) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Dados = fs::temp_directory_path() / ("ibpt-telas-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, since the tests depend on
    // which files are present.
    fs::remove_all(Dados);
    fs::create_directories(Dados / "Kovra" / "IBPT");
    // The variable belongs to the whole process, so its value is kept and put back in TearDown. An
    // empty value is treated as not set.
    const char* Antes = std::getenv("XDG_DATA_HOME");
    if (Antes) DadosAntes = Antes;
    ::setenv("XDG_DATA_HOME", Dados.c_str(), 1);
    Sessao.Executa({"update EMPRESAS set FK_ESTADOS = (select PK from ESTADOS where SIGLAESTADOS = 'SP') where PK = 1",
                    "update CONFIGURACAOCOMUM set DIRETORIOTABELAS = null"});
  }
  void TearDown() override {
    if (DadosAntes.empty()) ::unsetenv("XDG_DATA_HOME");
    else ::setenv("XDG_DATA_HOME", DadosAntes.c_str(), 1);
    fs::remove_all(Dados);
  }
  void Grava(const std::string& Uf, const std::string& Texto) {
    // A second call for the same state replaces its file, which is how the tests give a newer or
    // older table.
    std::ofstream(Dados / "Kovra" / "IBPT" / ("TabelaIBPTax" + Uf + ".csv"), std::ios::binary) << Texto;
  }
  std::vector<std::string> Le() {
    // The message script accumulates through the test, so the count before the run separates the
    // texts of this one.
    const size_t Antes = Roteiro.Textos().size();
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      EXPECT_EQ(F.Caption(), "Importação da Tabela de Total Impostos por NCM / Estado - IBPT");
      // The handler for the wait window is set inside the one for the screen and before the click,
      // because that window opens during the click.
      Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      Driver::Clica(ControleDoForm(F, "BtnConfirma"));
      // Closes the screen, which lets AbreRotina return.
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    AbreRotina("AbreImportaTabelaIBPT", nullptr, {});
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  TLinhas Ncms() {
    // The register may hold other codes, so the query is limited to the two of the table. An empty
    // EX and a null one compare as equal.
    return Sessao.Linhas("select CODIGO, coalesce(EX, ''), TIPO, DESCRICAO, VIGENCIAINICIO, VIGENCIAFIM, CHAVE, VERSAO,"
                         " FONTE from NCM where CODIGO in ('8471.30.12', '0104') order by CODIGO, EX");
  }
  TLinhas Totais() {
    // Takes in every row of the table, so a duplicate or a leftover of another state would show in
    // the comparison.
    return Sessao.Linhas("select E.SIGLAESTADOS, N.CODIGO, coalesce(N.EX, ''), T.PERCFEDERALNACIONAL,"
                         " T.PERCFEDERALIMPORTADO, T.PERCESTADUAL, T.PERCMUNICIPAL from TOTALTRIBUTOSPORESTADO T"
                         " join NCM N on N.PK = T.FK_NCM join ESTADOS E on E.PK = T.FK_ESTADO"
                         " order by E.SIGLAESTADOS, N.CODIGO, N.EX");
  }

  // The download from local https servers, unpacked and read.
  void ConfereDownload();

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Dados;
  std::string DadosAntes;
};

// In the order of the query, not of the file: 0104 comes first and the code without exception
// before 01.
const TLinhas NcmsDaTabela{
    {"0104", "", "1", "Servico", "01/05/2024", "31/12/2024", "AB12", "24.1.A", "IBPT"},
    {"8471.30.12", "", "0", "Maquinas portateis", "01/05/2024", "31/12/2024", "AB12", "24.1.A", "IBPT"},
    {"8471.30.12", "01", "0", "Maquinas ex 01", "01/05/2024", "31/12/2024", "AB12", "24.1.A", "IBPT"}};

TEST_F(ImportaTabelaIBPTTelas, UmEstadoDuasExcecoesEReleituraNoLugar) {
  Grava("SP", TabelaIBPT("01/05/2024", "18,00"));
  EXPECT_EQ(Le(), std::vector<std::string>{"Finalizado."});
  EXPECT_EQ(Ncms(), NcmsDaTabela);
  // Commas and points give the same stored rates: "4,20" and "4.20" are both 4.20, and a plain "0"
  // is 0.00.
  EXPECT_EQ(Totais(), (TLinhas{{"SP", "0104", "", "10.00", "0.00", "0.00", "2.50"},
                               {"SP", "8471.30.12", "", "4.20", "15.45", "18.00", "0.00"},
                               {"SP", "8471.30.12", "01", "4.20", "15.45", "18.00", "0.00"}}));
  // The same validity is accepted again. Just the rate of the line without exception changes, to
  // 17.50, and there are still three rows.
  Grava("SP", TabelaIBPT("01/05/2024", "17,50"));
  EXPECT_EQ(Le(), std::vector<std::string>{"Finalizado."});
  EXPECT_EQ(Ncms(), NcmsDaTabela);
  EXPECT_EQ(Totais(), (TLinhas{{"SP", "0104", "", "10.00", "0.00", "0.00", "2.50"},
                               {"SP", "8471.30.12", "", "4.20", "15.45", "17.50", "0.00"},
                               {"SP", "8471.30.12", "01", "4.20", "15.45", "18.00", "0.00"}}));
}

TEST_F(ImportaTabelaIBPTTelas, VigenciaMaisAntigaNaoGravaNada) {
  Grava("SP", TabelaIBPT("01/05/2024", "18,00"));
  ASSERT_EQ(Le(), std::vector<std::string>{"Finalizado."});
  // One month older than what is stored. The rate 1,00 appears nowhere else, so the count at the
  // end finds any row that got through.
  Grava("SP", TabelaIBPT("01/04/2024", "1,00"));
  EXPECT_EQ(Le(), (std::vector<std::string>{
                      "Vigencia Inicio cadastrada: 01/05/24\r\nSuperior à do arquivo de importação: 01/04/2024",
                      "Erro ao importar dados."}));
  EXPECT_EQ(Ncms(), NcmsDaTabela);
  EXPECT_EQ(Sessao.Valor("select count(*) from TOTALTRIBUTOSPORESTADO where PERCESTADUAL = 1"), "0");
}

// A table of 2,500 lines, saved by parts of 1,000, read twice: every code
// once, each with its rates.
TEST_F(ImportaTabelaIBPTTelas, TabelaGrandeGravadaEmPartes) {
  std::string Texto = CabecalhoIBPT;
  // Rates repeat every 20 lines: the last one, K = 2499, has code 10002499, stored as 1000.24.99,
  // and rate 2499 % 20 = 19, so 19.50. It lies in the third part, which has 500 lines, and so
  // proves that the incomplete part is saved too.
  for (int K = 0; K < 2500; ++K)
    Texto += std::to_string(10000000 + K) + ";;0;Item " + std::to_string(K) + ";1,00;2,00;" + std::to_string(K % 20) +
             ",50;0;01/05/2024;31/12/2024;AB12;24.1.A;IBPT\r\n";
  Grava("SP", Texto);
  // The second turn finds every code stored already and must update it, so the counts stay at
  // 2,500.
  for (int Vez = 0; Vez < 2; ++Vez) {
    EXPECT_EQ(Le(), std::vector<std::string>{"Finalizado."});
    EXPECT_EQ(Sessao.Valor("select count(*) from NCM where CODIGO starting with '1'"), "2500");
    EXPECT_EQ(Sessao.Valor("select count(*) from TOTALTRIBUTOSPORESTADO"), "2500");
    EXPECT_EQ(Sessao.Valor("select count(*) from NCM where CODIGO starting with '1' and VERSAO = '24.1.A'"), "2500");
    EXPECT_EQ(Sessao.Valor("select T.PERCESTADUAL from TOTALTRIBUTOSPORESTADO T join NCM N on N.PK = T.FK_NCM"
                           " where N.CODIGO = '1000.24.99'"),
              "19.50");
  }
}

// A second company in another state adds its file; while it is missing
// nothing is stored.
TEST_F(ImportaTabelaIBPTTelas, DoisEstadosDoisArquivos) {
  Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME, FK_ESTADOS) values (2, 2, 'FILIAL',"
                  " (select PK from ESTADOS where SIGLAESTADOS = 'MG'))"});
  Grava("SP", TabelaIBPT("01/05/2024", "18,00"));
  // The file of SP is present and valid, yet it must not be stored while that of MG is missing.
  EXPECT_EQ(Le(), (std::vector<std::string>{"Arquivo: " + (Dados / "Kovra" / "IBPT" / "TabelaIBPTaxMG.csv").string() +
                                                " não encontrado.",
                                            "Erro ao importar dados."}));
  EXPECT_EQ(Sessao.Valor("select count(*) from TOTALTRIBUTOSPORESTADO"), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from NCM where CODIGO = '8471.30.12'"), "0");
  Grava("MG", TabelaIBPT("01/05/2024", "12,00"));
  EXPECT_EQ(Le(), std::vector<std::string>{"Finalizado."});
  // Three lines for each of the two states; the NCM rows are shared, and just the totals double.
  EXPECT_EQ(Sessao.Valor("select count(*) from TOTALTRIBUTOSPORESTADO"), "6");
  // The code has two rows in MG, so the exception is filtered out to leave the one that took the
  // rate 12,00.
  EXPECT_EQ(Sessao.Valor("select T.PERCESTADUAL from TOTALTRIBUTOSPORESTADO T join ESTADOS E on E.PK = T.FK_ESTADO"
                         " join NCM N on N.PK = T.FK_NCM where E.SIGLAESTADOS = 'MG' and N.CODIGO = '8471.30.12'"
                         " and coalesce(N.EX, '') = ''"),
            "12.00");
}

// A ZIP archive of the members, as bytes.
std::string ZipDownloadIBPT(const fs::path& Pasta, const std::vector<std::pair<std::string, std::string>>& Membros) {
  // Assembled in the folder given and removed after reading, so it must not be the folder where
  // the import unpacks, which the caller expects to find empty.
  const fs::path Arquivo = Pasta / "montagem.zip";
  int Erro = 0;
  zip_t* Z = zip_open(Arquivo.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &Erro);
  // The source points at the text without copying it, and libzip reads it in zip_close, so Membros
  // has to live until then.
  for (const auto& [Nome, Texto] : Membros)
    zip_file_add(Z, Nome.c_str(), zip_source_buffer(Z, Texto.data(), Texto.size(), 0), ZIP_FL_ENC_UTF_8);
  // The archive is written here, so its bytes can be read just after this call.
  zip_close(Z);
  const std::string Bytes = LeArquivo(Arquivo);
  fs::remove(Arquivo);
  return Bytes;
}

// "Download Tabela IBPT" over https from the address of the settings, the
// server's certificate reaching the CA of the settings: a redirect to http
// and a server of another certificate fail with nothing unpacked; the
// archive's table is unpacked, the other member left out and named, and
// "Sim" reads it. No address: the button is disabled.
void ImportaTabelaIBPTTelas::ConfereDownload() {
  const TCertificadosTeste& C = CertificadosTeste();
  TServicoFalso Http;
  TServicoFalso Https(TServicoFalso::TTls{C.ServidorCertificado().string(), C.ServidorChave().string(), ""});
  TServicoFalso Estranho(TServicoFalso::TTls{C.EstranhoCertificado().string(), C.EstranhoChave().string(), ""});
  const std::string Zip = ZipDownloadIBPT(
      Dados, {{"TabelaIBPTaxSP.csv", TabelaIBPT("01/05/2024", "18,00")}, {"leiame.txt", "tabelas do IBPT"}});
  // All three servers offer the same archive at the same path, so a failure comes from the
  // certificate or the redirect and not from a missing file.
  for (TServicoFalso* S : {&Http, &Https, &Estranho})
    S->Responde("GET", "/downloads/IBPT.zip", "", TRespostaFalsa{200, Zip, "application/zip"});
  // The https side answers properly and sends the client on to the plain server, which is where
  // the download has to stop.
  Https.Responde("GET", "/volta", "", TRespostaFalsa{302, "", "text/plain", 0, {{"Location", Http.Url("/downloads/IBPT.zip")}}});
  GravaIniCliente("IBPT", "ArquivoCA", C.CA().string());
  const fs::path Pasta = Dados / "Kovra" / "IBPT";
  // Sets the address before the screen opens and returns the texts of that run, with
  // "desabilitado" in front when the button could not be clicked. That tells a disabled button
  // from a download that said nothing.
  const auto Baixa = [&](const std::string& Endereco) {
    GravaIniCliente("IBPT", "EnderecoDownload", Endereco);
    const size_t Antes = Roteiro.Textos().size();
    bool Habilitado = false;
    // The wait windows, left alone, run their work as they close.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Habilitado = ControleDoForm(F, "BtnDownloadTabelaIBPT").Enabled();
      if (Habilitado) Driver::Clica(ControleDoForm(F, "BtnDownloadTabelaIBPT"));
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    AbreRotina("AbreImportaTabelaIBPT", nullptr, {});
    const auto T = Roteiro.Textos();
    std::vector<std::string> Textos(T.begin() + static_cast<long>(Antes), T.end());
    if (!Habilitado) Textos.insert(Textos.begin(), "desabilitado");
    return Textos;
  };
  EXPECT_EQ(Baixa(""), std::vector<std::string>{"desabilitado"});
  EXPECT_EQ(Baixa(Estranho.Url("/downloads/IBPT.zip")), std::vector<std::string>{"Falha no Download da tabela."});
  EXPECT_EQ(Baixa(Https.Url("/volta")), std::vector<std::string>{"Falha no Download da tabela."});
  // No request reached the plain server: the redirect was refused before being followed, not after
  // its answer came.
  EXPECT_EQ(Http.QuantasRecebidas(), 0u);
  EXPECT_TRUE(fs::is_empty(Pasta));
  // Queued beforehand, because the question is asked and answered while Baixa is running.
  Roteiro.Responde("Sim");
  EXPECT_EQ(Baixa(Https.Url("/downloads/IBPT.zip")),
            (std::vector<std::string>{"Arquivos não extraídos: leiame.txt.\r\nDownLoad e Descompactação realizados. "
                                      "Deseja ler arquivo do IBPT ?",
                                      "Finalizado."}));
  EXPECT_TRUE(fs::exists(Pasta / "TabelaIBPTaxSP.csv"));
  // The text file is named in the message but must not reach the folder.
  EXPECT_FALSE(fs::exists(Pasta / "leiame.txt"));
  EXPECT_EQ(Ncms(), NcmsDaTabela);
  EXPECT_EQ(Totais(), (TLinhas{{"SP", "0104", "", "10.00", "0.00", "0.00", "2.50"},
                               {"SP", "8471.30.12", "", "4.20", "15.45", "18.00", "0.00"},
                               {"SP", "8471.30.12", "01", "4.20", "15.45", "18.00", "0.00"}}));
  // Both settings are emptied so that they do not carry over to what runs next.
  GravaIniCliente("IBPT", "EnderecoDownload", "");
  GravaIniCliente("IBPT", "ArquivoCA", "");
}

TEST_F(ImportaTabelaIBPTTelas, DownloadHttpsDescompactaELe) { ConfereDownload(); }

class ImportaTabelaIBPTTcp : public ImportaTabelaIBPTTelas {
protected:
  // Changes the transport alone; folders, helpers and the download steps come from the base.
  ImportaTabelaIBPTTcp() : ImportaTabelaIBPTTelas(TTransporte::Tcp) {}
};

// The same over the server on 127.0.0.1 with TLS: the rows read and written
// by its modules.
TEST_F(ImportaTabelaIBPTTcp, DownloadELeituraPeloServidor) {
  // Without this check a session that fell back to the local transport would pass while repeating
  // the other test.
  ASSERT_TRUE(Sessao.PorTcp());
  ConfereDownload();
}

}  // namespace
