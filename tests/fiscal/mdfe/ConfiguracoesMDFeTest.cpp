/*
 * Checks that the MDF-e settings survive a trip through an INI file and that the folder builders
 * return and create the expected paths. The first test loads one object twice, once from an empty
 * file and once after a second object has written to it, so it sees both defaults and stored
 * values. The second test builds event and manifest folders under a temporary root. Both tests
 * touch the disk only below a PastaTemporaria, which has to be declared before whatever writes
 * into it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "fiscal/mdfe/ConfiguracoesMDFe.h"
#include "platform/os/IniFile.h"

namespace fs = std::filesystem;
using namespace MDFe;

namespace {

// The folder lives exactly as long as the object. The process id in its name keeps test processes
// that run side by side out of each other's files.
struct PastaTemporaria {
  fs::path Caminho;
  explicit PastaTemporaria(const std::string& Nome)
      : Caminho(fs::temp_directory_path() / (Nome + std::to_string(getpid()))) {
    // A folder left by an earlier process with the same id would bring old files into the test, so
    // it is emptied first.
    fs::remove_all(Caminho);
    fs::create_directories(Caminho);
  }
  ~PastaTemporaria() { fs::remove_all(Caminho); }
};

}  // namespace

TEST(ConfiguracoesMDFe, PadroesEIdaEVoltaNoIni) {
  PastaTemporaria Pasta("kv_mdfe_ini_");
  TIniFile Ini((Pasta.Caminho / "mdfe.ini").string());

  TConfiguracoesMDFe Lida(nullptr);
  EXPECT_EQ(Lida.SessaoIni, "MDFe");
  EXPECT_EQ(Lida.WebServices().NomeRecursoServicos, "VEZuMDFeServicos");
  Lida.LeDoIni(Ini);  // no section "MDFe": the defaults stay
  EXPECT_EQ(Lida.Geral().VersaoDF(), ve300);
  EXPECT_FALSE(Lida.Arquivos().EmissaoPathMDFe);
  EXPECT_FALSE(Lida.Arquivos().SalvarApenasMDFeProcessados);
  EXPECT_FALSE(Lida.Arquivos().NormatizarMunicipios);
  EXPECT_EQ(Lida.Arquivos().PathMDFe, "");
  EXPECT_EQ(Lida.Arquivos().PathEvento, "");
  EXPECT_EQ(Lida.Arquivos().PathArquivoMunicipios, "");

  // The values differ from the defaults checked above, so a field that is not written or not read
  // back shows up.
  TConfiguracoesMDFe Gravada(nullptr);
  Gravada.Geral().AtribuiVersaoDF(ve100);
  Gravada.Arquivos().EmissaoPathMDFe = true;
  Gravada.Arquivos().SalvarApenasMDFeProcessados = true;
  Gravada.Arquivos().NormatizarMunicipios = true;
  Gravada.Arquivos().PathMDFe = "/dados/mdfe";
  Gravada.Arquivos().PathEvento = "/dados/evento";
  Gravada.Arquivos().PathArquivoMunicipios = "/dados/ibge";
  Gravada.GravaNoIni(Ini);
  // The file holds "0" for ve100, not the version number 1.00.
  EXPECT_EQ(Ini.ReadString("MDFe", "VersaoDF", ""), "0");

  // Lida still holds the defaults here, so reading has to overwrite fields that were already set.
  Lida.LeDoIni(Ini);
  EXPECT_EQ(Lida.Geral().VersaoDF(), ve100);
  EXPECT_TRUE(Lida.Arquivos().EmissaoPathMDFe);
  EXPECT_TRUE(Lida.Arquivos().SalvarApenasMDFeProcessados);
  EXPECT_TRUE(Lida.Arquivos().NormatizarMunicipios);
  EXPECT_EQ(Lida.Arquivos().PathMDFe, "/dados/mdfe");
  EXPECT_EQ(Lida.Arquivos().PathEvento, "/dados/evento");
  EXPECT_EQ(Lida.Arquivos().PathArquivoMunicipios, "/dados/ibge");
}

TEST(ConfiguracoesMDFe, PastasDoManifestoEDosEventos) {
  PastaTemporaria Pasta("kv_mdfe_pastas_");
  const std::string Base = Pasta.Caminho.string();
  const struct {
    const char* Nome;
    bool AdicionarLiteral;
    std::string Esperada;
  } Casos[] = {
      {"sem literal", false, Base + "/evento"},
      {"com literal", true, Base + "/evento/Evento/Cancelamento"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TConfiguracoesMDFe Config(nullptr);
    Config.Arquivos().AdicionarLiteral = C.AdicionarLiteral;
    Config.Arquivos().PathEvento = Base + "/evento";
    const std::string Obtida = Config.Arquivos().MontaPathEvento(evCancelamento, "11222333000181",
                                                                 "", EncodeDate(2026, 12, 17));
    // Normalising removes doubled slashes, but a trailing slash would still make the two paths
    // differ.
    EXPECT_EQ(fs::path(Obtida).lexically_normal(), fs::path(C.Esperada).lexically_normal());
    // The builder has to create the folder as well as name it.
    EXPECT_TRUE(fs::is_directory(Obtida));
  }

  TConfiguracoesMDFe Config(nullptr);
  Config.Arquivos().AtribuiPathSalvar(Base + "/salvar");
  Config.Arquivos().SepararPorAno = true;
  Config.Arquivos().AtribuiSepararPorMes(true);
  // The manifest date passed below is 0, yet the folder expected is that of the current month.
  // March 2026 would give "2026/03", with the month padded to two digits.
  const TDataDecomposta D = DecodeDate(Now());
  const std::string Hoje =
      std::to_string(D.Ano) + "/" + (D.Mes < 10 ? "0" : "") + std::to_string(D.Mes);
  const std::string Obtida = Config.Arquivos().MontaPathMDFe(0, "11222333000181", "");
  EXPECT_EQ(fs::path(Obtida).lexically_normal(),
            fs::path(Base + "/salvar/" + Hoje).lexically_normal());
  EXPECT_TRUE(fs::is_directory(Obtida));
}
