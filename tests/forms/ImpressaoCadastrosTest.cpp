// The printer types and the pictures over a real database: the printer type
// opened from the print set-up dialog on a driver name, the margin and cut
// command by driver, the presets, and pictures loaded from files and stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/KvImagens.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/KvRave.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/CadTipoImpressoras.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/IniFile.h"
#include "platform/report/Documento.h"
#include "platform/report/Saida.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// The session comes first because members are destroyed in reverse order: the scripted answers and
// the window driver go before the database session does.
class ImpressaoCadastros : public ::testing::Test {
protected:
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

bool Habilitado(TTelaGenerica& Tela, const char* Campo) { return Tela.ControleDoCampo(Campo)->Enabled(); }

TEST_F(ImpressaoCadastros, DefineDriverAbreOTipoPeloNomeDoDriver) {
  // The process id in the name keeps the queue folder of one run apart from that of another.
  const std::filesystem::path Pasta = std::filesystem::temp_directory_path() / ("fila-" + std::to_string(getpid()));
  std::filesystem::create_directories(Pasta);
  TIniFile Ini(KvAmbiente().CaminhoArquivoIni());
  Ini.WriteString("FilasImpressao", "Matricial", Pasta.string() + "|EPSON LX-300");
  Ini.WriteString("Impressoras", "Padrao", "Matricial");
  // The routine that opens the printer types is installed for the whole process, so the former one
  // is kept and put back at the end of the test.
  const TAbreCadTipoImpressoras Anterior = InstalaAbreCadTipoImpressoras(AbreCadTipoImpressoras);
  TKvPrinter& P = ObtemImpressora();
  // The queue and the default printer are already in the ini file when the printers are rebuilt;
  // the dialog is loaded after that, on the new list.
  P.RecriaImpressoras();
  TLibConfigImpressao Config(nullptr, P);
  Config.CarregaImpressoras();
  Config.AtualizaImpressora();
  // No printer type carries this driver name yet, hence the undefined caption. It changes once the
  // type is saved under that name.
  EXPECT_EQ(Config.LbDriver->Caption(), "Indefinido");

  // What the callbacks see is kept here and checked after the click returns, when the form is
  // already closed. Margem and Corte get one entry on opening and one more for each driver tried.
  struct TVisto {
    bool Inclusao = false;
    std::string Nome;
    int Avanco = 0;
    std::vector<bool> Margem, Corte;
    std::string Comando;
  } Nova, Existente;
  // The callback plays the user for the whole life of the form, so it must be registered before
  // BtnDefineDriver is clicked.
  Janelas.QuandoAbrir([this, &Nova](TCustomForm& Form) {
    auto& Tela = dynamic_cast<TTelaGenerica&>(Form);
    TKvClientDataSet& D = Tela.DataSet();
    Nova.Inclusao = D.State() == TDataSetState::dsInsert;
    Nova.Nome = D.FieldByName("NOME").AsString();
    Nova.Avanco = D.FieldByName("AVANCOESQUERDA").AsInteger();
    Nova.Margem.push_back(Habilitado(Tela, "AvancoEsquerda"));
    Nova.Corte.push_back(Habilitado(Tela, "ComandoCorte"));
    // Driver 7 enables the left margin and driver 1 the cut command. With the state on opening
    // first, Margem becomes false, true, false and Corte false, false, true.
    for (const char* Codigo : {"7", "1"}) {
      D.FieldByName("FK_DRIVERIMPRESSORA").SetAsString(Codigo);
      Nova.Margem.push_back(Habilitado(Tela, "AvancoEsquerda"));
      Nova.Corte.push_back(Habilitado(Tela, "ComandoCorte"));
    }
    // The preset is chosen while driver 1 is still selected, the one that leaves the cut command
    // enabled.
    Driver::Procura<TMenuItem>(Tela, "imCorteDaruma")->Click();
    Nova.Comando = D.FieldByName("COMANDOCORTE").AsString();
    D.FieldByName("CODIGO").SetAsString("5");
    Tela.Barra().BotaoGrava()->Click();
    Roteiro.Responde("Sim");  // the next insert given up
    Tela.Barra().BotaoCancela()->Click();
    Tela.Close();
  });
  Config.BtnDefineDriver->Click();
  EXPECT_TRUE(Nova.Inclusao);
  EXPECT_EQ(Nova.Nome, "EPSON LX-300");
  EXPECT_EQ(Nova.Avanco, 6);
  EXPECT_EQ(Nova.Margem, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Nova.Corte, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(Nova.Comando, "CHR(27) || \"m\"");
  EXPECT_EQ(Sessao.Valor("select COMANDOCORTE from TIPOIMPRESSORA where NOME = 'EPSON LX-300'"), "CHR(27) || \"m\"");
  EXPECT_EQ(Config.LbDriver->Caption(), "Matricial Epson ESC/P");

  Janelas.QuandoAbrir([&Existente](TCustomForm& Form) {
    auto& Tela = dynamic_cast<TTelaGenerica&>(Form);
    Existente.Inclusao = Tela.DataSet().State() == TDataSetState::dsInsert;
    // The name is read just in the edit state, so finding it below also proves that the stored
    // type was opened for editing.
    Existente.Nome = Tela.DataSet().State() == TDataSetState::dsEdit ? Tela.DataSet().FieldByName("NOME").AsString() : "";
    Tela.Barra().BotaoCancela()->Click();
    Tela.Close();
  });
  // The answer is queued before the click because the form opens, is cancelled and closes within
  // it.
  Roteiro.Responde("Sim");
  Config.BtnDefineDriver->Click();
  EXPECT_FALSE(Existente.Inclusao);
  EXPECT_EQ(Existente.Nome, "EPSON LX-300");
  InstalaAbreCadTipoImpressoras(Anterior);
  std::filesystem::remove_all(Pasta);
}

TEST_F(ImpressaoCadastros, ImagensCarregadasDeArquivosEGravadas) {
  const std::filesystem::path Pasta = std::filesystem::temp_directory_path() / ("imagens-" + std::to_string(getpid()));
  std::filesystem::create_directories(Pasta);
  // The bitmap is 3 pixels wide, the least width asked of it when it is read back.
  TBitmap Pequena(3, 2, 0xFF00FF00u);
  std::ofstream(Pasta / "verde.bmp", std::ios::binary) << ArquivoBmp(Pequena);
  TKvRave::Inicia("", 6, false, (Pasta / "pagina.ndr").string(), 6, 64);
  TKvRave::Obtem().AdicionaLinha("Pagina", {}, {}, {});
  // At 10 dots per inch, the 80 pixels expected below stand for a page at least 8 inches wide.
  Rel::GravaImagem(TKvRave::Obtem().Pagina(), 0, (Pasta / "pagina.jpg").string(),
                   {.Formato = Rel::TFormatoImagem::Jpeg, .Dpi = 10});
  std::string Nenhum;
  TKvRave::Termina(Nenhum);
  // Plain text under a picture's extension: the record must still be saved, with its picture
  // column null.
  std::ofstream(Pasta / "texto.jpg") << "não é uma imagem";

  std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadImagens").Fabrica(nullptr));
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Show();
  const struct {
    const char* Arquivo;
    const char* Codigo;
    int Largura;  // at least; 0: no picture
  } Casos[] = {{"verde.bmp", "1", 3}, {"pagina.jpg", "2", 80}, {"texto.jpg", "3", 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Arquivo);
    Tela->Barra().BotaoInclue()->Click();
    Tela->DataSet().FieldByName("CODIGO").SetAsString(C.Codigo);
    Tela->DataSet().FieldByName("DESCRICAO").SetAsString(std::string("LOGO: ") + C.Arquivo);
    const std::string Arquivo = (Pasta / C.Arquivo).string();
    // The file name is queued first, as the open dialog is answered while the button's click is
    // still running.
    Janelas.RespondeArquivo(Arquivo);
    Driver::Procura<TButton>(*Tela, "BtnCarregaImagem")->Click();
    EXPECT_EQ(Janelas.Mostrados().back().Classe + " " + Janelas.Mostrados().back().Caption,
              "TOpenDialog Carrega Imagem");
    Tela->Barra().BotaoGrava()->Click();
    const std::string Guardada =
        Sessao.Valor(std::string("select octet_length(IMAGEM) from IMAGENS where CODIGO = ") + C.Codigo);
    if (C.Largura) {
      TBitmap Lida;
      // The key is looked up by the code typed above, because the test sets no PK itself and the
      // picture is loaded by PK.
      const std::string Pk = Sessao.Valor(std::string("select PK from IMAGENS where CODIGO = ") + C.Codigo);
      ASSERT_TRUE(CarregaImagemBanco(std::stoi(Pk), Lida));
      EXPECT_GE(Lida.Width(), C.Largura);
    } else {
      EXPECT_EQ(Guardada, "null");
    }
  }
  // Saving an insert starts the next one: back to the last picture.
  Roteiro.Responde("Sim");
  Tela->Barra().BotaoCancela()->Click();
  Tela->Barra().BotaoUltimo()->Click();
  std::string Proposto;
  Janelas.QuandoAbrir([&Proposto](TCustomForm& Form) {
    auto& Dialogo = dynamic_cast<TLibSalvaArquivo&>(Form);
    Proposto = Dialogo.Caption() + " " + Dialogo.EDNome->Text();
    Driver::Clica(*Dialogo.BtnCancelar);
  });
  Driver::Procura<TButton>(*Tela, "BtnSalvaImagem")->Click();
  // The proposed name comes from the description of the last record, "LOGO: texto.jpg": the colon
  // is dropped and ".bmp" is added at the end.
  EXPECT_EQ(Proposto, "Salva Imagem LOGO texto.jpg.bmp");
  Tela->Close();
  std::filesystem::remove_all(Pasta);
}

}  // namespace
