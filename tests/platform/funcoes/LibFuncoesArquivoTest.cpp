/*
 * Runs the file helpers against real files in a temporary folder that the fixture makes for each
 * test and removes afterwards. A test builds its files with Cria, alters them with SomenteLeitura
 * or MudaHorario, calls a helper and then compares the return value with the bytes left on disk.
 * Where a helper may open a message box, a TRoteiroInteracao created before the call supplies
 * queued answers and records the boxes, so answers must be queued before the helper runs. Text is
 * UTF-8 in memory and code page 1252 on disk, which is why expected bytes are written as escapes.
 */
#include "platform/funcoes/LibFuncoesArquivo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/interacao/Interacao.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one test and puts the old value back.
class TVariavelAmbiente {
public:
  TVariavelAmbiente(const char* Nome, const std::string& Valor) : FNome(Nome) {
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may stop being valid once the variable changes.
    if (const char* Antes = std::getenv(Nome)) FAntes = Antes;
    setenv(Nome, Valor.c_str(), 1);
  }
  ~TVariavelAmbiente() {
    // A variable that did not exist is removed again instead of being left set to an empty text.
    if (FAntes) setenv(FNome, FAntes->c_str(), 1);
    else unsetenv(FNome);
  }

private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* FNome;
  std::optional<std::string> FAntes;
};

}  // namespace

class ArquivosTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and the test name together keep test processes that run at the same time out
    // of each other's folders.
    Pasta = fs::temp_directory_path() / ("arq-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier process that had the same id would bring old files into the
    // listing tests.
    fs::remove_all(Pasta);
    fs::create_directories(Pasta);
  }
  void TearDown() override {
    std::error_code Erro;
    // Owner rights are added back first, since entries cannot be removed from a folder its owner
    // may not write to. With the error code, a Pasta that is already gone gives an end iterator
    // and the loop does nothing.
    for (const auto& E : fs::recursive_directory_iterator(Pasta, Erro))
      fs::permissions(E.path(), fs::perms::owner_all, fs::perm_options::add, Erro);
    fs::remove_all(Pasta, Erro);
  }
  std::string Caminho(const std::string& Nome) const { return (Pasta / Nome).string(); }
  std::string Cria(const std::string& Nome, const std::string& Bytes) const {
    // The unnamed stream is closed at the end of this statement, so the bytes are on disk before
    // the path is returned. An existing file is truncated; the folder in Nome must already exist.
    std::ofstream(Caminho(Nome), std::ios::binary) << Bytes;
    return Caminho(Nome);
  }
  // A file that cannot be opened also yields an empty text, so absence has to be checked with
  // fs::exists.
  static std::string Bytes(const std::string& Arquivo) {
    std::ifstream A(Arquivo, std::ios::binary);
    std::stringstream S;
    S << A.rdbuf();
    return S.str();
  }
  static void SomenteLeitura(const std::string& Arquivo) { chmod(Arquivo.c_str(), 0444); }
  // Last-write time at a given local date and time.
  static void MudaHorario(const std::string& Arquivo, int Ano, int Mes, int Dia, int H, int M, int S) {
    std::tm Local{};
    // tm counts years from 1900 and months from 0: 5 March 2024 is stored as 124, 2, 5.
    Local.tm_year = Ano - 1900, Local.tm_mon = Mes - 1, Local.tm_mday = Dia;
    // With tm_isdst at -1, mktime decides whether daylight saving applied on that date; a fixed 0
    // could move the time by an hour in some zones.
    Local.tm_hour = H, Local.tm_min = M, Local.tm_sec = S, Local.tm_isdst = -1;
    // The first entry is the access time, the second the modification time. Nanoseconds are zero,
    // so comparisons to the second are exact.
    const timespec Tempos[2] = {{std::mktime(&Local), 0}, {std::mktime(&Local), 0}};
    utimensat(AT_FDCWD, Arquivo.c_str(), Tempos, 0);
  }
  fs::path Pasta;
};

TEST_F(ArquivosTest, InformacoesEAtributos) {
  const std::string Arquivo = Cria("nota.xml", "12345");
  MudaHorario(Arquivo, 2024, 3, 5, 10, 20, 30);
  int64_t Tamanho = 0;
  TDateTime Data = 0, Hora = 0;
  ASSERT_TRUE(LeInfoArquivo(Arquivo, Tamanho, Data, Hora));
  EXPECT_EQ(Tamanho, 5);
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy", Data), "05/03/2024");
  // Exact equality shows that Data carries the day alone, with no fraction from 10:20:30, which
  // goes to Hora.
  EXPECT_EQ(Data, EncodeDate(2024, 3, 5));
  EXPECT_EQ(FormatDateTime("hh:nn:ss", Hora), "10:20:30");
  EXPECT_FALSE(LeInfoArquivo(Caminho("falta"), Tamanho, Data, Hora));

  // Lives until the end of the test, so the box counts below cover all the calls from here on.
  TRoteiroInteracao Roteiro;
  // Both start as true so that the false results must have been written by the call.
  bool SomenteLeituraLido = true, Oculto = true;
  ASSERT_TRUE(LeAtributosArquivo(Arquivo, SomenteLeituraLido, Oculto));
  EXPECT_FALSE(SomenteLeituraLido);
  EXPECT_FALSE(Oculto);
  EXPECT_TRUE(ArquivoPermiteGravacao(Arquivo));
  const std::string Protegido = Cria("protegido.ini", "x");
  SomenteLeitura(Protegido);
  ASSERT_TRUE(LeAtributosArquivo(Protegido, SomenteLeituraLido, Oculto));
  EXPECT_TRUE(SomenteLeituraLido);
  EXPECT_FALSE(ArquivoPermiteGravacao(Protegido));
  // A leading dot is what makes a file hidden, and a hidden file is refused for writing although
  // its mode would allow it.
  const std::string Escondido = Cria(".oculto.ini", "x");
  ASSERT_TRUE(LeAtributosArquivo(Escondido, SomenteLeituraLido, Oculto));
  EXPECT_TRUE(Oculto);
  EXPECT_FALSE(ArquivoPermiteGravacao(Escondido));
  EXPECT_TRUE(Roteiro.Textos().empty());

  // For a missing file this check answers false silently, while LeAtributosArquivo further down
  // also shows an error box.
  EXPECT_FALSE(ArquivoPermiteGravacao(Caminho("falta.ini")));
  EXPECT_TRUE(Roteiro.Textos().empty());
  EXPECT_FALSE(LeAtributosArquivo(Caminho("falta.ini"), SomenteLeituraLido, Oculto));
  ASSERT_EQ(Roteiro.Mostradas().size(), 1u);
  EXPECT_EQ(Roteiro.Mostradas()[0].Titulo, "Erro");
  EXPECT_EQ(Roteiro.Mostradas()[0].Texto, "Arquivo:" + Caminho("falta.ini") + " não existe");
}

TEST_F(ArquivosTest, ListaSoArquivosQueCasamComAMascara) {
  Cria("a.xml", "");
  Cria("B.XML", "");
  Cria("c.txt", "");
  Cria("semextensao", "");
  // A folder whose name fits the mask, to show that folders are left out.
  fs::create_directories(Pasta / "d.xml");
  // The leftover entry proves that the list is cleared before it is filled.
  std::vector<std::string> Lista{"sobra"};
  ListaArquivosPasta(Lista, Pasta.string(), "*.xml");
  // The mask ignores case, but the order is by byte value: "B" (0x42) comes before "a" (0x61).
  EXPECT_EQ(Lista, (std::vector<std::string>{"B.XML", "a.xml"}));
  // A trailing slash is accepted, and "*.*" also takes names without a dot.
  ListaArquivosPasta(Lista, Pasta.string() + "/", "*.*");
  EXPECT_EQ(Lista, (std::vector<std::string>{"B.XML", "a.xml", "c.txt", "semextensao"}));
  ListaArquivosPasta(Lista, Pasta.string(), "?.txt");
  EXPECT_EQ(Lista, (std::vector<std::string>{"c.txt"}));
  ListaArquivosPasta(Lista, Caminho("nao-existe"), "*");
  EXPECT_TRUE(Lista.empty());
}

TEST_F(ArquivosTest, ApagaRespeitandoSomenteLeitura) {
  // A file that is already absent counts as deleted.
  EXPECT_TRUE(ApagaArquivo(Caminho("falta"), false));
  const std::string Livre = Cria("livre", "x");
  EXPECT_TRUE(ApagaArquivo(Livre, false));
  EXPECT_FALSE(fs::exists(Livre));
  const std::string Protegido = Cria("protegido", "x");
  SomenteLeitura(Protegido);
  // On POSIX the mode of a file does not stop unlink, so the refusal has to come from a check in
  // the helper itself; true as second argument lifts it.
  EXPECT_FALSE(ApagaArquivo(Protegido, false));
  EXPECT_TRUE(fs::exists(Protegido));
  EXPECT_TRUE(ApagaArquivo(Protegido, true));
  EXPECT_FALSE(fs::exists(Protegido));
}

TEST_F(ArquivosTest, CopiaComPerguntas) {
  enum TDestino { Ausente, Diferente, Igual, Protegido };
  // Each row gives the state of the target, the six flags in the order CopiaArquivo takes them,
  // the answers, and the outcome. Refusing a question returns false and adds an "Erro" notice;
  // "Ignora" returns true with the old content kept, so true does not mean that the target was
  // written. Answering "Sim" while Substitui is false still fails, with no second box.
  const struct {
    const char* Caso;
    TDestino Destino;
    bool Substitui, LimpaSomenteLeitura, Pergunta, Repete, Ignora, IgnoraIguais;
    std::vector<TRespostaMensagem> Respostas;
    bool Esperado;
    const char* ConteudoFinal;  // of the target
    std::vector<std::string> Titulos;  // of the boxes shown, in order
  } Casos[] = {
      {"destino ausente", Ausente, false, false, true, true, true, true, {}, true, "novo", {}},
      {"pergunta: Sim", Diferente, true, false, true, false, false, false,
       {TRespostaMensagem::Pressiona("Sim")}, true, "novo", {"Arquivo já existe."}},
      {"pergunta: Não", Diferente, true, false, true, false, true, false,
       {TRespostaMensagem::Pressiona("Não")}, false, "antigo", {"Arquivo já existe.", "Erro"}},
      {"pergunta: Enter fica no Não", Diferente, true, false, true, false, false, false,
       {TRespostaMensagem{TRespostaMensagem::Enter, {}}}, false, "antigo", {"Arquivo já existe.", "Erro"}},
      {"pergunta: fechar não substitui", Diferente, true, false, true, false, false, false,
       {TRespostaMensagem{TRespostaMensagem::Fechar, {}}}, false, "antigo", {"Arquivo já existe.", "Erro"}},
      {"pergunta: Ignora", Diferente, true, false, true, false, true, false,
       {TRespostaMensagem::Pressiona("Ignora")}, true, "antigo", {"Arquivo já existe."}},
      {"iguais são pulados sem perguntar", Igual, true, false, true, false, false, true, {}, true, "novo", {}},
      {"iguais copiados sem a opção", Igual, true, false, false, false, false, false, {}, true, "novo", {}},
      {"sem substituir: falha", Diferente, false, false, false, false, false, false, {}, false, "antigo", {}},
      {"sem substituir, Sim: a cópia falha", Diferente, false, false, true, false, false, false,
       {TRespostaMensagem::Pressiona("Sim")}, false, "antigo", {"Arquivo já existe."}},
      {"somente leitura sem perguntas", Protegido, true, false, false, false, false, false, {}, false, "antigo", {}},
      {"somente leitura limpo", Protegido, true, true, false, false, false, false, {}, true, "novo", {}},
      {"não apagou: Não", Protegido, true, false, false, true, false, false,
       {TRespostaMensagem::Pressiona("Não")}, false, "antigo", {"Erro"}},
      {"não apagou: Sim e Não", Protegido, true, false, false, true, false, false,
       {TRespostaMensagem::Pressiona("Sim"), TRespostaMensagem::Pressiona("Não")}, false, "antigo",
       {"Erro", "Erro"}},
      {"não apagou: Ignora, não gravou: Ignora", Protegido, true, false, false, true, true, false,
       {TRespostaMensagem::Pressiona("Ignora"), TRespostaMensagem::Pressiona("Ignora")}, true, "antigo",
       {"Erro", "Erro"}},
      {"não apagou: Ignora, não gravou: Não", Protegido, true, false, false, true, true, false,
       {TRespostaMensagem::Pressiona("Ignora"), TRespostaMensagem::Pressiona("Não")}, false, "antigo",
       {"Erro", "Erro"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Each row starts from an empty folder; otherwise a read-only or copied target would carry
    // over into the next one.
    fs::remove_all(Pasta);
    fs::create_directories(Pasta);
    const std::string Origem = Cria("origem.xml", "novo");
    const std::string Destino = Caminho("destino.xml");
    // The target is made by the copy itself, because that carries the time over as well as the
    // bytes. A file written by Cria would get its own time.
    if (C.Destino == Igual) {
      ASSERT_TRUE(CopiaArquivo(Origem, Destino, false, false, false, false, false, false));
    }
    // "antigo" has 6 bytes against the 4 of "novo", so the two differ in size whatever their times
    // are.
    if (C.Destino == Diferente || C.Destino == Protegido) Cria("destino.xml", "antigo");
    // Must follow the writing, since a read-only file could not normally be opened to receive
    // "antigo".
    if (C.Destino == Protegido) SomenteLeitura(Destino);
    TRoteiroInteracao Roteiro;
    for (const auto& R : C.Respostas) Roteiro.Responde(R);
    EXPECT_EQ(CopiaArquivo(Origem, Destino, C.Substitui, C.LimpaSomenteLeitura, C.Pergunta, C.Repete, C.Ignora,
                           C.IgnoraIguais),
              C.Esperado);
    EXPECT_EQ(Bytes(Destino), C.ConteudoFinal);
    std::vector<std::string> Titulos;
    for (const auto& P : Roteiro.Mostradas()) Titulos.push_back(P.Titulo);
    EXPECT_EQ(Titulos, C.Titulos);
    // An answer left in the queue would mean that an expected question was never asked.
    EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
  }
}

TEST_F(ArquivosTest, TextosDasPerguntasDeCopia) {
  // 1234 bytes, so that the size in the message needs a thousands separator: "1.234".
  const std::string Origem = Cria("origem.xml", std::string(1234, 'n'));
  const std::string Destino = Cria("destino.xml", "antigo");
  MudaHorario(Origem, 2024, 3, 5, 10, 20, 30);
  MudaHorario(Destino, 2023, 12, 31, 23, 59, 58);
  TRoteiroInteracao Roteiro;
  Roteiro.Responde("Não");
  EXPECT_FALSE(CopiaArquivo(Origem, Destino, true, false, true, false, true, false));
  ASSERT_EQ(Roteiro.Mostradas().size(), 2u);
  // Refers into the recorded boxes; all its uses come before the next copy records more.
  const TPedidoMensagem& Pergunta = Roteiro.Mostradas()[0];
  EXPECT_EQ(Pergunta.Texto, "Deseja substituir o arquivo \"" + Destino +
                                "\" existente:\nTamanho:6 bytes - Data:31/12/23 - 23:59:58\n\n"
                                "Por este ?\nTamanho:1.234 bytes - Data:05/03/24 - 10:20:30");
  EXPECT_EQ(Pergunta.Icone, TIconeMensagem::Erro);
  std::vector<std::string> Botoes;
  for (const auto& B : Pergunta.Botoes) Botoes.push_back(CaptionSemAtalho(B.Caption));
  EXPECT_EQ(Botoes, (std::vector<std::string>{"Sim", "Não", "Ignora"}));
  // The focus explains the Enter row of the previous test: Enter presses "Não", so nothing is
  // replaced by accident.
  EXPECT_EQ(CaptionSemAtalho(Pergunta.Botoes[Pergunta.Foco].Caption), "Não");
  EXPECT_EQ(Roteiro.Mostradas()[1].Texto, "Abortado pelo usuário.");

  // From here the target is read-only and Pergunta is false, so the boxes are the retry questions.
  // Their focus is on "Sim", and "Ignora" is offered only when its flag is set.
  SomenteLeitura(Destino);
  Roteiro.Responde("Não");
  EXPECT_FALSE(CopiaArquivo(Origem, Destino, true, false, false, true, false, false));
  const TPedidoMensagem& Repete = Roteiro.Mostradas().back();
  EXPECT_EQ(Repete.Texto, Destino + " não pôde ser alterado.\nTentar novamente ?");
  EXPECT_EQ(CaptionSemAtalho(Repete.Botoes[Repete.Foco].Caption), "Sim");
  EXPECT_EQ(Repete.Botoes.size(), 2u);

  // The first answer skips the failed removal, the second refuses to retry the failed writing,
  // hence the change from "alterado" to "gravado" in the last text.
  Roteiro.Responde("Ignora");
  Roteiro.Responde("Não");
  EXPECT_FALSE(CopiaArquivo(Origem, Destino, true, false, false, true, true, false));
  EXPECT_EQ(Roteiro.Mostradas().back().Texto, Destino + " não pôde ser gravado.\nTentar novamente ?");
}

TEST_F(ArquivosTest, CopiaMantemHorarioEFaltaDeOrigemEhSucesso) {
  const std::string Origem = Cria("origem.pdf", "conteudo");
  MudaHorario(Origem, 2022, 7, 1, 8, 0, 0);
  EXPECT_TRUE(CopiaArquivo(Origem, Caminho("copia.pdf"), true, false, false, false, false, false));
  int64_t T1 = 0, T2 = 0;
  TDateTime D1 = 0, H1 = 0, D2 = 0, H2 = 0;
  LeInfoArquivo(Origem, T1, D1, H1);
  LeInfoArquivo(Caminho("copia.pdf"), T2, D2, H2);
  EXPECT_EQ(T1, T2);
  EXPECT_EQ(D1 + H1, D2 + H2);
  // A missing source is reported as success and creates no target, whereas a missing target folder
  // is a failure and is not created.
  EXPECT_TRUE(CopiaArquivo(Caminho("falta.pdf"), Caminho("outra.pdf"), true, false, true, true, true, true));
  EXPECT_FALSE(fs::exists(Caminho("outra.pdf")));
  EXPECT_FALSE(CopiaArquivo(Origem, Caminho("sem-pasta/copia.pdf"), true, false, false, false, false, false));
}

TEST_F(ArquivosTest, NomesEPastas) {
  // Only the last extension is cut, so inner dots stay.
  EXPECT_EQ(NomeArquivoSemExtensao("/srv/xml/nota.fiscal.xml"), "nota.fiscal");
  EXPECT_EQ(NomeArquivoSemExtensao("arquivo"), "arquivo");
  EXPECT_TRUE(CriaPasta(Caminho("a/b/c")));
  EXPECT_TRUE(fs::is_directory(Caminho("a/b/c")));
  EXPECT_TRUE(CriaPasta(Caminho("a/b/c")));
  Cria("arquivo", "x");
  // A plain file stands where a parent folder is needed; the result is false, not an exception.
  EXPECT_FALSE(CriaPasta(Caminho("arquivo/sub")));
}

TEST_F(ArquivosTest, TextoInteiroNaPaginaDeCodigo1252) {
  const std::string Arquivo = Caminho("texto.txt");
  EXPECT_TRUE(GravaTextoArquivo(Arquivo, "ação €\r\n"));
  // One byte per character: ç is E7, ã is E3 and € is 80, so the text takes 8 bytes instead of the
  // 12 it has in UTF-8.
  EXPECT_EQ(Bytes(Arquivo), "a\xE7\xE3o \x80\r\n");
  std::string Lido;
  EXPECT_TRUE(LeTextoArquivo(Arquivo, Lido));
  EXPECT_EQ(Lido, "ação €\r\n");
  EXPECT_TRUE(GravaTextoArquivo(Arquivo, "b"));
  EXPECT_EQ(Bytes(Arquivo), "b");
  // Failure to open is thrown here, unlike in CopiaArquivo, which returns false.
  EXPECT_THROW(GravaTextoArquivo(Caminho("sem-pasta/texto.txt"), "x"), EInOutError);
  EXPECT_THROW(LeTextoArquivo(Caminho("falta.txt"), Lido), EInOutError);
  Cria("vazio.txt", "");
  EXPECT_TRUE(LeTextoArquivo(Caminho("vazio.txt"), Lido));
  EXPECT_EQ(Lido, "");
}

TEST_F(ArquivosTest, LogNoFimOuNoInicio) {
  const std::string Log = Caminho("log.txt");
  GravaLogArquivo(Log, "primeira", false);
  GravaLogArquivo(Log, "segunda", false);
  GravaLogArquivo(Log, "início", true);
  // The literal is split after \xED because the "c" that follows would be read as another
  // hexadecimal digit.
  EXPECT_EQ(Bytes(Log), "in\xED" "cio\nprimeira\nsegunda\n");
  EXPECT_THROW(GravaLogArquivo(Caminho("sem-pasta/log.txt"), "x", false), EInOutError);
}

TEST_F(ArquivosTest, GravaArquivoFinalAcrescentaOuSobrepoe) {
  TRoteiroInteracao Roteiro;
  const std::string Arquivo = Caminho("saida.txt");
  // Appending demands an existing file: it shows a box and creates nothing. Only the overwriting
  // mode creates the file.
  EXPECT_FALSE(GravaArquivoFinal(Arquivo, "x", true));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Arquivo: " + Arquivo + " não existe."});
  EXPECT_FALSE(fs::exists(Arquivo));
  EXPECT_TRUE(GravaArquivoFinal(Arquivo, "ação", false));
  EXPECT_TRUE(GravaArquivoFinal(Arquivo, "|fim", true));
  EXPECT_EQ(Bytes(Arquivo), "a\xE7\xE3o|fim");
  EXPECT_TRUE(GravaArquivoFinal(Arquivo, "novo", false));
  EXPECT_EQ(Bytes(Arquivo), "novo");
  SomenteLeitura(Arquivo);
  EXPECT_FALSE(GravaArquivoFinal(Arquivo, "outro", false));
  EXPECT_EQ(Roteiro.Textos().back(), "Arquivo: " + Arquivo + " não pode ser sobreposto.");
  EXPECT_EQ(Roteiro.Mostradas().back().Titulo, "Erro");
  // The refused overwrite must leave the earlier content whole, not truncated.
  EXPECT_EQ(Bytes(Arquivo), "novo");
}

TEST_F(ArquivosTest, PastasDoSistema) {
  EXPECT_EQ(NumeroSerieVolume(Pasta.string()).size(), 8u);
  EXPECT_EQ(NumeroSerieVolume(Pasta.string()).find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_EQ(NumeroSerieVolume(Caminho("falta")), "");
  {
    TVariavelAmbiente Tmp("TMPDIR", Caminho("tmp"));
    // The folder "tmp" is never created: the value is returned with a slash added, whether or not
    // the folder exists.
    EXPECT_EQ(PastaTemporaria(), Caminho("tmp") + "/");
  }
  {
    TVariavelAmbiente Tmp("TMPDIR", "");
    EXPECT_EQ(PastaTemporaria(), "/tmp/");
  }
  TVariavelAmbiente Home("HOME", Caminho("casa"));
  // Points the settings folder into the test folder, so the real settings of whoever runs the
  // tests are not read.
  TVariavelAmbiente Config("XDG_CONFIG_HOME", Caminho("config"));
  // Must run before user-dirs.dirs is written: without that file the answer is HOME itself.
  EXPECT_EQ(PastaMeusDocumentos(), Caminho("casa"));
  fs::create_directories(Pasta / "config");
  // The comment and the desktop entry come first, so the reader has to pick the right key and also
  // expand $HOME.
  Cria("config/user-dirs.dirs", "# comentário\nXDG_DESKTOP_DIR=\"$HOME/Área de trabalho\"\n"
                                "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n");
  EXPECT_EQ(PastaMeusDocumentos(), Caminho("casa") + "/Documentos");
}
