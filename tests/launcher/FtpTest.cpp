/*
 * Runs the launcher's update over FTP against a real local server and checks which program ends up
 * installed and started. One TLS server and one certificate serve the whole suite, while each test
 * publishes in a server folder named after itself. A test dates the installed and the remote
 * program, writes the settings and calls Carrega. It then compares the messages shown, the version
 * that started and the files left in the launcher's folder. The parsing of listing lines is tested
 * apart, without a server.
 */
#include "launcher/ClienteFtp.h"

#include <cstdlib>

#include "platform/funcoes/LibFuncoesArquivo.h"
#include "launcher/UCarrega.h"
#include "platform/crypto/Segredos.h"
#include "platform/interacao/Interacao.h"
#include "tests/launcher/AmbienteCarga.h"

namespace {

const char* const Usuario = "kovra";
// The @, : and / separate the parts of a URL, so a login that put this password into one unescaped
// would fail.
const char* const Senha = "s3nh@ de:teste/ftp";

// The test FTP server (pyftpdlib) on 127.0.0.1, serving Raiz to one user.
class TServidorFtp {
public:
  // The port is learned from a file the server is told to write. The counter gives each server its
  // own file ("porta-1", "porta-2"), so a second server in the same Pasta cannot be taken for the
  // first. Opcoes go after the fixed arguments.
  TServidorFtp(const fs::path& Raiz, const fs::path& Pasta, const std::vector<std::string>& Opcoes) {
    const fs::path ArquivoPorta = Pasta / ("porta-" + std::to_string(++FContador));
    // Debian's python, which has pyftpdlib, whatever python3 PATH finds.
    std::vector<std::string> Argumentos = {"/usr/bin/python3", std::string(KV_PASTA_FIXTURES) + "/launcher/ServidorFtp.py",
                                           Raiz.string(), Usuario, Senha, ArquivoPorta.string()};
    Argumentos.insert(Argumentos.end(), Opcoes.begin(), Opcoes.end());
    FPid = Inicia(Argumentos);
    if (FPid > 0 && AguardaArquivo(ArquivoPorta)) FPorta = Conteudo(ArquivoPorta);
  }
  ~TServidorFtp() {
    // A pid of 0 or -1 must never reach kill: it would signal the whole process group, or every
    // process the user may signal.
    if (FPid <= 0) return;
    kill(FPid, SIGTERM);
    // Reaps the server and returns only once it has ended, so the folder it served can be removed
    // right after.
    waitpid(FPid, nullptr, 0);
  }
  // A copy would end and await the same process a second time.
  TServidorFtp(const TServidorFtp&) = delete;
  TServidorFtp& operator=(const TServidorFtp&) = delete;

  // Empty when it did not start.
  const std::string& Porta() const { return FPorta; }

private:
  pid_t FPid = -1;
  std::string FPorta;
  static inline int FContador = 0;
};

class FtpTest : public AmbienteCarga {
protected:
  // The order matters: the server receives the paths of the certificate and key, so both must
  // exist before it starts.
  static void SetUpTestSuite() {
    // The process id keeps two runs at the same time out of each other's folder.
    FComum = fs::temp_directory_path() / ("kv_ftp_" + std::to_string(getpid()));
    fs::create_directories(FComum / "raiz");
    // A certificate of the test's own for 127.0.0.1, made afresh each run.
    ASSERT_EQ(Executa({"/usr/bin/openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                       "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", Chave(), "-out", Certificado(),
                       "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"}),
              0);
    FServidor = new TServidorFtp(FComum / "raiz", FComum, {"--tls", Certificado(), Chave()});
    ASSERT_FALSE(FServidor->Porta().empty());
  }
  static void TearDownTestSuite() {
    // Ends the server before its folder is removed.
    delete FServidor;
    FServidor = nullptr;
    fs::remove_all(FComum);
  }
  static std::string Certificado() { return (FComum / "certificado.pem").string(); }
  static std::string Chave() { return (FComum / "chave.pem").string(); }

  // Tests with a table of cases call SetUp and TearDown again for each case, inside the pair that
  // the framework runs. Both therefore run twice in a row at some point, which works here because
  // create_directories accepts an existing folder and remove_all a missing one.
  void SetUp() override {
    AmbienteCarga::SetUp();
    fs::create_directories(Remota());
  }
  void TearDown() override {
    AmbienteCarga::TearDown();
    fs::remove_all(Remota());
  }

  // The test's own folder on the server.
  std::string PastaFtp() const { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
  fs::path Remota() const { return FComum / "raiz" / PastaFtp(); }

  // The self-signed certificate is also given as the CA, which is what lets the client accept the
  // server. Tests erase or replace single keys of the returned map before writing it.
  std::map<std::string, std::string> Configuracao(const std::string& Porta) const {
    return {{"ServidorFTP", "127.0.0.1"}, {"PortaFTP", Porta},
            {"UsuarioFTP", Usuario},      {"SenhaFTP", Senha},
            {"PastaFTP", PastaFtp()},     {"CertificadoCAFTP", Certificado()},
            {"ChavePublica", FChavePublica}};
  }
  std::map<std::string, std::string> Configuracao() const { return Configuracao(FServidor->Porta()); }

  // The installed program, old (01/01/2020), and the one on the server.
  void CriaProgramas(int AnoRemoto) const {
    CriaPrograma(Local(), "antiga");
    MudaHorario(Local(), 2020, 1, 1, 12, 0, 0);
    CriaPrograma(Remota() / "KovraEmpresarial", "nova-versao");
    // The year alone decides who is newer against the installed 2020: 2023 calls for an update,
    // 2019 does not.
    MudaHorario(Remota() / "KovraEmpresarial", AnoRemoto, 6, 1, 12, 0, 0);
  }
  void PublicaResumo() const {
    // Run inside the folder so that the line in the .sha256 names the program without a path.
    ASSERT_EQ(Executa({"/bin/sh", "-c",
                       "cd '" + Remota().string() + "' && sha256sum KovraEmpresarial > KovraEmpresarial.sha256"}),
              0);
  }
  // The fixed clock makes the backup's name predictable: KovraEmpresarial_240115_093012.bak.
  bool Carrega() { return CarregaSistema("KovraEmpresarial", Sis().string(), AgoraFixo()); }
  static TDateTime ModificacaoLocal(const std::string& Arquivo) {
    int64_t Tamanho = 0;
    TDateTime Data = 0, Hora = 0;
    LeInfoArquivo(Arquivo, Tamanho, Data, Hora);
    // Both parts are in days, the time as a fraction, so the sum is the full moment.
    return Data + Hora;
  }

  static inline fs::path FComum;
  static inline TServidorFtp* FServidor = nullptr;
};

}  // namespace

TEST(LeItemListagemFtp, FormasUnixEMsDos) {
  const TDateTime Agora = EncodeDate(2024, 1, 15) + EncodeTime(9, 30, 0, 0);
  // The lines vary in what servers really differ in: a missing group column, a "+" after the mode,
  // a space in the name, two-digit years and the 12-hour clock, where 12:10AM is 00:10 and 12:05PM
  // stays 12:05. Folders, impossible dates or hours and a size beyond 64 bits must give no item
  // rather than a wrong one.
  const struct {
    const char* Linha;
    int64_t Tamanho;  // -1: not an entry
    TDateTime Modificacao;
  } Casos[] = {
      {"-rw-r--r--   1 owner    group     7045120 Jan 02 03:47 KovraEmpresarial", 7045120,
       EncodeDate(2024, 1, 2) + EncodeTime(3, 47, 0, 0)},
      // Without year, the year nearest to the clock: last December, not next.
      {"-rwxr-xr-x 1 ftp ftp 512 Dec 30 23:59 KovraEmpresarial", 512,
       EncodeDate(2023, 12, 30) + EncodeTime(23, 59, 0, 0)},
      {"-rw-r--r-- 1 1000 1000 10 Jun 01  2023 KovraEmpresarial", 10, EncodeDate(2023, 6, 1)},
      {"-rw-r--r-- 1 ftp 10 JUN 1 2023 KovraEmpresarial", 10, EncodeDate(2023, 6, 1)},
      {"-rw-r--r--+ 1 a b 10 Feb 29 2024 Kovra Empresarial", 10, EncodeDate(2024, 2, 29)},
      {"01-15-24  09:30AM       1234 KovraEmpresarial.exe", 1234, EncodeDate(2024, 1, 15) + EncodeTime(9, 30, 0, 0)},
      {"12-31-1999  12:05PM  99 KovraEmpresarial.exe", 99, EncodeDate(1999, 12, 31) + EncodeTime(12, 5, 0, 0)},
      {"01-15-24  12:10AM  7 KovraEmpresarial.exe", 7, EncodeDate(2024, 1, 15) + EncodeTime(0, 10, 0, 0)},
      {"total 12", -1, 0},
      {"drwxr-xr-x 2 ftp ftp 4096 Jan 02 03:47 versoes", -1, 0},
      {"01-15-24  09:30AM  <DIR>  versoes", -1, 0},
      {"-rw-r--r-- 1 ftp ftp 10 Feb 30 2023 KovraEmpresarial", -1, 0},
      {"-rw-r--r-- 1 ftp ftp 10 Jan 02 25:00 KovraEmpresarial", -1, 0},
      {"-rw-r--r-- 1 ftp ftp 99999999999999999999 Jan 02 03:47 KovraEmpresarial", -1, 0},
      {"", -1, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Linha);
    const auto Item = LeItemListagemFtp(C.Linha, Agora);
    ASSERT_EQ(Item.has_value(), C.Tamanho >= 0);
    // The assertion above has passed, so no item here means that none was expected.
    if (!Item) continue;
    EXPECT_EQ(Item->Tamanho, C.Tamanho);
    // In days: 1e-9 is about 0.09 milliseconds, room for rounding only.
    EXPECT_NEAR(Item->Modificacao, C.Modificacao, 1e-9);
  }
}

TEST_F(FtpTest, VersaoNovaBaixadaGuardadaSubstituidaEIniciada) {
  // Dated June 1, 2023 at noon, but a listing of an older year shows no time of day, so the
  // installed copy is expected at midnight.
  CriaProgramas(2023);
  PublicaResumo();
  Assina(Remota() / "KovraEmpresarial");
  auto Chaves = Configuracao();
  // Here the ini holds the password as GravaSegredo returns it, while the other tests write it in
  // plain text; the login must work with both.
  Chaves["SenhaFTP"] = GravaSegredo(Senha, TChaveSegredos::Abre(ArquivoChaveSegredos(Sis())));
  EscreveIni(Chaves);
  TRoteiroInteracao Roteiro;

  EXPECT_TRUE(Carrega());
  EXPECT_TRUE(Roteiro.Mostradas().empty());
  EXPECT_EQ(Iniciado(), "nova-versao\n");
  EXPECT_EQ(Conteudo(Local()), Programa("nova-versao"));
  EXPECT_EQ(Conteudo(Sis() / "KovraEmpresarial_240115_093012.bak"), Programa("antiga"));
  // Dated as listed ("Jun 01  2023"): the next run finds it up to date.
  EXPECT_NEAR(ModificacaoLocal(Local()), EncodeDate(2023, 6, 1), 1e-6);
  // Without this, the file left by the first run would pass for the second run's start.
  fs::remove(Sis() / "iniciado");
  EXPECT_TRUE(Carrega());
  EXPECT_EQ(Iniciado(), "nova-versao\n");
  // The single .bak shows that the second run replaced nothing.
  EXPECT_EQ(ArquivosSis(), (std::vector<std::string>{"Kovra.chave", "KovraEmpresarial", "KovraEmpresarial.ini",
                                                     "KovraEmpresarial.versao", "KovraEmpresarial_240115_093012.bak",
                                                     "iniciado"}));
}

TEST_F(FtpTest, NadaBaixadoIniciaOInstalado) {
  const struct {
    const char* Caso;
    int AnoRemoto;  // 0: no program on the server
    bool PastaDoLogin;
  } Casos[] = {
      {"versão remota mais antiga", 2019, false},
      {"sem o programa na pasta", 0, false},
      {"sem o programa na pasta do login", 0, true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    SetUp();
    // For a case without a remote program it is created as newer and then removed, so only its
    // absence can keep the old one in place.
    CriaProgramas(C.AnoRemoto ? C.AnoRemoto : 2023);
    if (!C.AnoRemoto) fs::remove(Remota() / "KovraEmpresarial");
    auto Chaves = Configuracao();
    // Without PastaFTP the search is in the login folder, the server's root, which holds only the
    // tests' folders.
    if (C.PastaDoLogin) Chaves.erase("PastaFTP");
    EscreveIni(Chaves);
    TRoteiroInteracao Roteiro;

    EXPECT_TRUE(Carrega());
    EXPECT_TRUE(Roteiro.Mostradas().empty());
    EXPECT_EQ(Iniciado(), "antiga\n");
    EXPECT_EQ(ArquivosSis(), (std::vector<std::string>{"KovraEmpresarial", "KovraEmpresarial.ini", "iniciado"}));
    TearDown();
  }
}

TEST_F(FtpTest, DownloadQueFalhaMantemOProgramaAntigo) {
  // Serves the first half of every file.
  const TServidorFtp Truncador(FComum / "raiz", FComum, {"--tls", Certificado(), Chave(), "--trunca"});
  ASSERT_FALSE(Truncador.Porta().empty());
  const struct {
    const char* Caso;
    std::string Porta;
    const char* Resumo;    // the .sha256 on the server; null: none
    const char* Mensagem;  // null: any error
  } Casos[] = {
      {"resumo que não confere", FServidor->Porta(),
       "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  KovraEmpresarial\n",
       "O resumo SHA-256 de KovraEmpresarial não confere com o publicado."},
      {"download truncado", Truncador.Porta(), nullptr, nullptr},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    SetUp();
    CriaProgramas(2023);
    // The program is not signed in this test, yet the expected message is about the sum: the sum
    // has to be checked before the signature.
    if (C.Resumo) Grava(Remota() / "KovraEmpresarial.sha256", C.Resumo);
    EscreveIni(Configuracao(C.Porta));
    TRoteiroCarga Roteiro;
    // FJanelas keeps the windows of earlier cases too; the count taken here limits the comparison
    // to those of this run.
    const size_t Janelas = FJanelas.Mostrados().size();

    EXPECT_TRUE(Carrega());
    // The error of the download shows once its wait window has closed.
    EXPECT_EQ(TextosDeEspera(FJanelas, Janelas), std::vector<std::string>{"Download da versão KovraEmpresarial."});
    EXPECT_EQ(Roteiro.ComJanela, std::vector<bool>{false});
    ASSERT_EQ(Roteiro.Mostradas().size(), 1u);
    EXPECT_EQ(Roteiro.Mostradas()[0].Titulo, "Erro");
    if (C.Mensagem) {
      EXPECT_EQ(Roteiro.Mostradas()[0].Texto, C.Mensagem);
    }
    EXPECT_EQ(Iniciado(), "antiga\n");
    EXPECT_EQ(ArquivosSis(), (std::vector<std::string>{"KovraEmpresarial", "KovraEmpresarial.ini", "iniciado"}));
    TearDown();
  }
}

TEST_F(FtpTest, FtpSemCriptografiaSoQuandoPedido) {
  const TServidorFtp Simples(FComum / "raiz", FComum, {});
  ASSERT_FALSE(Simples.Porta().empty());
  CriaProgramas(2023);
  Assina(Remota() / "KovraEmpresarial");
  auto Chaves = Configuracao(Simples.Porta());
  // FTPSeguro is left out, and that must mean encryption is required: the program is signed and
  // newer, so only the plain connection can stop it.
  EscreveIni(Chaves);
  {
    TRoteiroInteracao Roteiro;
    EXPECT_TRUE(Carrega());
    ASSERT_EQ(Roteiro.Mostradas().size(), 1u);
    EXPECT_TRUE(Roteiro.Mostradas()[0].Texto.starts_with("Falha na comunicação com o servidor FTP 127.0.0.1: "));
    EXPECT_EQ(Conteudo(Local()), Programa("antiga"));
    EXPECT_EQ(Iniciado(), "antiga\n");
    fs::remove(Sis() / "iniciado");
  }
  // The same server and the same program are now accepted, because plain FTP was asked for by
  // name.
  Chaves["FTPSeguro"] = "N";
  EscreveIni(Chaves);
  TRoteiroInteracao Roteiro;
  EXPECT_TRUE(Carrega());
  EXPECT_TRUE(Roteiro.Mostradas().empty());
  EXPECT_EQ(Iniciado(), "nova-versao\n");
}

TEST_F(FtpTest, CertificadoDesconhecidoRecusado) {
  CriaProgramas(2023);
  Assina(Remota() / "KovraEmpresarial");
  auto Chaves = Configuracao();
  // Without it nothing vouches for the self-signed certificate. The program itself is signed and
  // newer, so the refusal can only come from the connection.
  Chaves.erase("CertificadoCAFTP");
  EscreveIni(Chaves);
  TRoteiroInteracao Roteiro;

  EXPECT_TRUE(Carrega());
  ASSERT_EQ(Roteiro.Mostradas().size(), 1u);
  EXPECT_TRUE(Roteiro.Mostradas()[0].Texto.starts_with("Falha na comunicação com o servidor FTP 127.0.0.1: "));
  EXPECT_EQ(Conteudo(Local()), Programa("antiga"));
  EXPECT_EQ(Iniciado(), "antiga\n");
}

TEST_F(FtpTest, SoInstalaProgramaAssinado) {
  for (const auto& C : CasosPublicacao) {
    SCOPED_TRACE(C.Caso);
    SetUp();
    // An empty message in the table marks the form of publication that must be installed; any
    // other text is the refusal expected.
    const bool Instala = *C.Mensagem == '\0';
    CriaClienteFalso(Local(), "antiga");
    MudaHorario(Local(), 2020, 1, 1, 12, 0, 0);
    PublicaClienteFalso(Remota(), C.Forma);
    MudaHorario(Remota() / "KovraEmpresarial", 2023, 6, 1, 12, 0, 0);
    EscreveIni(Configuracao());
    TRoteiroInteracao Roteiro;

    // True in both outcomes, since a refused update still starts the installed program.
    EXPECT_TRUE(Carrega());
    EXPECT_EQ(Roteiro.Textos(), Instala ? std::vector<std::string>{} : std::vector<std::string>{C.Mensagem});
    const TClienteIniciado Cliente = ClienteIniciado();
    EXPECT_EQ(Cliente.Versao, Instala ? "nova-versao" : "antiga");
    EXPECT_TRUE(Cliente.Rodando);
    EXPECT_EQ(VersaoDoClienteFalso(Local()), Instala ? "nova-versao" : "antiga");
    std::vector<std::string> Arquivos = {"KovraEmpresarial", "KovraEmpresarial.ini", "iniciado"};
    // Inserted after the .ini to keep the list in the byte order it is compared in: "." sorts
    // before "_", and capitals before "iniciado".
    if (Instala)
      Arquivos.insert(Arquivos.begin() + 2, {"KovraEmpresarial.versao", "KovraEmpresarial_240115_093012.bak"});
    EXPECT_EQ(ArquivosSis(), Arquivos);
    TearDown();
  }
}

TEST_F(FtpTest, SoInstalaVersaoPosteriorAInstalada) {
  // Set up once for the whole sequence, so each step finds what the step before it installed.
  EscreveIni(Configuracao());
  CriaClienteFalso(Local(), "antiga");
  MudaHorario(Local(), 2020, 1, 1, 12, 0, 0);
  ConfereVersoesEmSequencia(
      [&](const TPassoVersao& P, int N) {
        // N becomes the day of the month below, so a step with a higher N is also dated later and
        // the release number is left to decide.
        PublicaClienteFalso(Remota(), TFormaPublicacao::Assinado, P.Versao, P.Cliente);
        // Listed by day only, as an older year is.
        MudaHorario(Remota() / "KovraEmpresarial", 2023, 6, N, 12, 0, 0);
      },
      [&] { return Carrega(); });
}
