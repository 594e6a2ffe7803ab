/*
 * Checks the encrypted storage of secrets: the key file is created on first opening, GravaSegredo
 * writes a marked text with it and LeSegredo reads that text back. Values in the older cipher's
 * form must stay readable through the same reader. Every test works in a folder of its own, made
 * before it and removed after it, so key files are not shared between tests.
 */
#include "platform/crypto/Segredos.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "platform/interacao/Interacao.h"

namespace {

// The process number and the test's name make the folder unique among tests running at once. It is
// cleared before use because an interrupted run may have left one behind with the same name.
class Segredos : public ::testing::Test {
protected:
  void SetUp() override {
    FPasta = std::filesystem::temp_directory_path() /
             ("kv_segredos_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(FPasta);
    std::filesystem::create_directories(FPasta);
  }
  void TearDown() override { std::filesystem::remove_all(FPasta); }

  std::filesystem::path FPasta;
};

// Returns the message of the expected error, or "(nada)" if nothing was thrown; an exception of
// another type passes through and fails the test.
std::string MensagemDe(const std::function<void()>& Acao) {
  try {
    Acao();
  } catch (const ECriptografia& E) {
    return E.what();
  }
  return "(nada)";
}

}  // namespace

TEST_F(Segredos, ArquivoDeChaveCriadoSoParaODono) {
  const auto Arquivo = FPasta / "Kovra.chave";
  // No file exists yet, so this call creates it.
  const TChaveSegredos Chave = TChaveSegredos::Abre(Arquivo);
  struct stat Info {};
  ASSERT_EQ(stat(Arquivo.c_str(), &Info), 0);
  EXPECT_EQ(Info.st_mode & 0777, 0600u);
  EXPECT_EQ(std::filesystem::file_size(Arquivo), 32u);
  // No temporary file is left beside the key.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FPasta), {}), 1);

  // Opened again, the same key: what one wrote the other reads.
  const TChaveSegredos Outra = TChaveSegredos::Abre(Arquivo);
  EXPECT_EQ(LeSegredo(GravaSegredo("senha", Chave), Outra), "senha");
  EXPECT_EQ(ArquivoChaveSegredos().filename(), "Kovra.chave");
}

TEST_F(Segredos, ArquivoDeChaveInvalido) {
  const auto Arquivo = FPasta / "curta.chave";
  // Ten bytes where a key has 32: the file is refused, not padded out.
  std::ofstream(Arquivo) << "0123456789";
  EXPECT_THROW(TChaveSegredos::Abre(Arquivo), ECriptografia);
  // The folder of the key file must already exist; opening does not create it.
  EXPECT_THROW(TChaveSegredos::Abre(FPasta / "sem-pasta" / "Kovra.chave"), ECriptografia);
}

TEST_F(Segredos, IdaEVoltaCifrada) {
  const TChaveSegredos Chave = TChaveSegredos::Abre(FPasta / "Kovra.chave");
  for (const std::string& Claro :
       {std::string(), std::string("senha"), std::string("Ação é ótima €"),
        std::string("  espaços nas pontas  "), std::string(150, 'x')}) {
    SCOPED_TRACE(Claro);
    const std::string Guardado = GravaSegredo(Claro, Chave);
    EXPECT_TRUE(EhSegredoCifrado(Guardado));
    EXPECT_EQ(Guardado.rfind("AES1:", 0), 0u);
    // An empty text is found in any string, so for the empty secret a byte that cannot occur in
    // the stored form is searched instead.
    EXPECT_EQ(Guardado.find(Claro.empty() ? "\x01" : Claro), std::string::npos);
    EXPECT_NE(GravaSegredo(Claro, Chave), Guardado);  // a new nonce each time
    EXPECT_EQ(LeSegredo(Guardado, Chave), Claro);
  }
  // A password of 100 characters still fits a column of 200.
  EXPECT_LE(GravaSegredo(std::string(100, 'x'), Chave).size(), 200u);
}

TEST_F(Segredos, RecusaOutraChaveEValorAlterado) {
  const TChaveSegredos Chave = TChaveSegredos::Abre(FPasta / "a.chave");
  const TChaveSegredos Outra = TChaveSegredos::Abre(FPasta / "b.chave");
  const std::string Guardado = GravaSegredo("segredo-123", Chave);

  // Reading with the wrong key must raise an error instead of giving back garbled text.
  EXPECT_THROW(LeSegredo(Guardado, Outra), ECriptografia);
  const std::string Mensagem = MensagemDe([&] { LeSegredo(Guardado, Outra); });
  EXPECT_EQ(Mensagem.find("segredo-123"), std::string::npos);
  // The first five characters are the marker "AES1:"; neither what follows it nor the clear text
  // may show in the message.
  EXPECT_EQ(Mensagem.find(Guardado.substr(5)), std::string::npos);

  std::string Alterado = Guardado;
  // Index 20 lies past the marker, in the encoded data, and the choice between two letters makes
  // sure that the character really changes.
  Alterado[20] = Alterado[20] == 'A' ? 'B' : 'A';
  std::string SemTag = Guardado.substr(0, Guardado.size() - 4);
  // Besides the altered and the shortened value: a marker with nothing after it, one followed by
  // text that is not Base64, and one whose three decoded bytes are too few.
  for (const std::string& Errado : {Alterado, SemTag, std::string("AES1:"),
                                    std::string("AES1:!!!!"), std::string("AES1:AAAA")}) {
    SCOPED_TRACE(Errado);
    EXPECT_THROW(LeSegredo(Errado, Chave), ECriptografia);
  }
}

TEST_F(Segredos, LeitorAceitaAsDuasFormas) {
  const TChaveSegredos Chave = TChaveSegredos::Abre(FPasta / "Kovra.chave");
  // A value without the marker goes to the older cipher, and the blanks it pads with are gone from
  // the result.
  EXPECT_EQ(LeSegredo(CriptografaTexto("minha senha", ConjuntoChavesSenhas), Chave), "minha senha");
  // Key set and keys matter only for the older form and must be those the value was written with.
  EXPECT_EQ(LeSegredo(CriptografaTexto("Ação", 2, "xy"), Chave, 2, "xy"), "Ação");
  EXPECT_EQ(LeSegredo(GravaSegredo("minha senha", Chave), Chave), "minha senha");
  EXPECT_FALSE(EhSegredoCifrado(CriptografaTexto("minha senha", 0)));

  TRoteiroInteracao Roteiro;
  // An empty value counts as an empty secret and shows no message, whereas DecriptografaTexto
  // would complain about its length.
  EXPECT_EQ(LeSegredo("", Chave), "");
  EXPECT_TRUE(Roteiro.Mostradas().empty());
  EXPECT_EQ(LeSegredo("ABCD", Chave), "");  // the cipher's wrong length: its message
  EXPECT_EQ(Roteiro.Mostradas().size(), 1u);
}
