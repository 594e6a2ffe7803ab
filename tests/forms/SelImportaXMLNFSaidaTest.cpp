// The import of issued NF-e XML files, driven through its controls: the
// folder's NF-e documents listed from their tags, every one marked at first,
// the marking keys and buttons, and the marked paths in the list's order
// handed by name to the invoice generation (a recording one, and the real
// one's dialog opening on the first file).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/platform/report/Ferramentas.h"

namespace {

using DriverImportaXML = TDriverSemJanela;

// An NF-e of the old layout (dEmi) and one inside its protocol envelope
// (dhEmi), an event, an empty file, a text file and an NF-e longer than the
// import's cap, not listed.
class ImportaXMLNFSaida : public ::testing::Test {
protected:
  void SetUp() override {
    const std::string Ns = " xmlns=\"http://www.portalfiscal.inf.br/nfe\"";
    Grava("a-antiga.xml", "<NFe" + Ns + "><infNFe><ide><natOp>REMESSA</natOp><nNF>45</nNF>"
                          "<dEmi>2009-12-31</dEmi></ide><emit><xNome>EMPRESA</xNome></emit>"
                          "<dest><xNome>CLIENTE A</xNome></dest></infNFe></NFe>");
    Grava("b-processada.xml", "<?xml version=\"1.0\"?><nfeProc versao=\"4.00\"" + Ns + "><NFe" + Ns +
                                  "><infNFe><ide><natOp>VENDA</natOp><nNF>123</nNF>"
                                  "<dhEmi>2015-03-07T10:00:00-03:00</dhEmi></ide><emit><xNome>EMPRESA</xNome>"
                                  "</emit><dest><xNome>CLIENTE B</xNome></dest></infNFe></NFe><protNFe/></nfeProc>");
    Grava("c-evento.xml", "<procEventoNFe" + Ns + "><evento><infEvento><nNF>9</nNF></infEvento></evento>"
                          "</procEventoNFe>");
    Grava("d-vazio.xml", "");
    Grava("e-nota.txt", "<NFe" + Ns + "><nNF>77</nNF></NFe>");
    Grava("f-grande.xml", "<NFe" + Ns + "><infNFe><ide><nNF>88</nNF></ide></infNFe></NFe>");
    std::filesystem::resize_file(Pasta / "f-grande.xml", (size_t{16} << 20) + 1);
  }
  void TearDown() override { DefineAberturaRotinas(nullptr); }
  void Grava(const std::string& Nome, const std::string& Texto) { std::ofstream(Pasta / Nome) << Texto; }

  // The form with the folder's list open.
  std::unique_ptr<TTelaGenerica> AbreLista() {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TSelImportaXMLNFSaida").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    auto* Diretorio = DriverImportaXML::Procura<TCustomEdit>(*Tela, "ECDiretorio");
    Tela->FocusControl(Diretorio);
    Diretorio->SelectAll();
    DriverImportaXML::Digita(Pasta / "");
    Clica(*Tela, "BtnPesquisa");
    return Tela;
  }
  static void Clica(TTelaGenerica& Tela, const char* Botao) {
    auto* B = DriverImportaXML::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    DriverImportaXML::Clica(*B);
  }
  static TKvClientDataSet& Arquivos(TTelaGenerica& Tela) {
    return *dynamic_cast<TKvClientDataSet*>(
        DriverImportaXML::Procura<TKvDbGrid>(Tela, "DBGArquivos")->DataSource()->DataSet());
  }
  static std::string Linhas(TTelaGenerica& Tela) {
    TKvClientDataSet& A = Arquivos(Tela);
    if (!A.Active()) return "fechada";
    std::string R;
    const int Posicao = A.RecNo();
    for (A.First(); !A.Eof(); A.Next())
      R += A.FieldByName("CalcMarcado").AsString() + "|" + A.FieldByName("CodigoNota").AsString() + "|" +
           A.FieldByName("DataEmissao").AsString() + "|" + A.FieldByName("Operacao").AsString() + "|" +
           A.FieldByName("NomeCliente").AsString() + "|" + A.FieldByName("Arquivo").AsString() + "\n";
    A.SetRecNo(Posicao);
    return R;
  }
  // The generation reached by name records its paths and answers Resposta.
  void GeracaoGravada(int Resposta) {
    DefineAberturaRotinas([this, Resposta](const std::string& Rotina, TComponent* Dono,
                                           const std::vector<TValorRotina>& Valores) {
      if (Rotina != "GeraNFSaidaPelosXML") return AbreRotinaPorNome(Rotina, Dono, Valores);
      Gerados.push_back(std::get<std::string>(Valores.at(0)));
      return Resposta;
    });
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TPastaTemporaria Pasta;
  std::vector<std::string> Gerados;
};

}  // namespace

// Only the files whose text holds an NF-e are listed, all marked, dated by
// dhEmi or dEmi; unmarked all, the confirmation hands nothing over.
TEST_F(ImportaXMLNFSaida, ListaAsNFeMarcadasEConfirmaSoAsMarcadas) {
  GeracaoGravada(1);
  auto Tela = AbreLista();
  EXPECT_EQ(Linhas(*Tela), "X|45|31/12/2009|REMESSA|CLIENTE A|a-antiga.xml\n"
                           "X|123|07/03/2015|VENDA|CLIENTE B|b-processada.xml\n");
  EXPECT_FALSE(DriverImportaXML::Procura<TControl>(*Tela, "BtnPesquisa")->Enabled());
  Clica(*Tela, "BtnDesmarcaTodos");
  Clica(*Tela, "BtnConfirmaSelecao");
  EXPECT_TRUE(Gerados.empty());
  // The keypad's plus marks every row again; the paths go in the list's order.
  DriverImportaXML::Pressiona(107);
  Clica(*Tela, "BtnConfirmaSelecao");
  EXPECT_EQ(Gerados, std::vector<std::string>{Pasta / "a-antiga.xml" + "\r\n" + Pasta / "b-processada.xml"});
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Importação concluída."});
  // Back at the folder.
  EXPECT_EQ(Linhas(*Tela), "fechada");
  EXPECT_TRUE(DriverImportaXML::Procura<TControl>(*Tela, "BtnPesquisa")->Enabled());
}

// Space toggles the current row, once also with the marking button focused;
// the keypad's minus unmarks all; an unfinished generation keeps the list.
TEST_F(ImportaXMLNFSaida, TeclasDeMarcacao) {
  GeracaoGravada(0);
  auto Tela = AbreLista();
  TKvClientDataSet& A = Arquivos(*Tela);
  // The grid has the focus after the search: down to the second file.
  DriverImportaXML::Pressiona(Teclas::VK_DOWN);
  ASSERT_EQ(A.FieldByName("Arquivo").AsString(), "b-processada.xml");
  DriverImportaXML::Pressiona(' ');
  EXPECT_EQ(A.FieldByName("CalcMarcado").AsString(), " ");
  Tela->FocusControl(DriverImportaXML::Procura<TWinControl>(*Tela, "BtnMarcaDesmarca"));
  DriverImportaXML::Pressiona(' ');
  EXPECT_EQ(A.FieldByName("CalcMarcado").AsString(), "X");
  DriverImportaXML::Pressiona(109);
  EXPECT_EQ(Linhas(*Tela), " |45|31/12/2009|REMESSA|CLIENTE A|a-antiga.xml\n"
                           " |123|07/03/2015|VENDA|CLIENTE B|b-processada.xml\n");
  DriverImportaXML::Clica(*DriverImportaXML::Procura<TControl>(*Tela, "DBGArquivos"));
  DriverImportaXML::Pressiona(' ');
  Clica(*Tela, "BtnConfirmaSelecao");
  EXPECT_EQ(Gerados, std::vector<std::string>{Pasta / "b-processada.xml"});
  EXPECT_TRUE(Roteiro.Textos().empty());
  EXPECT_NE(Linhas(*Tela), "fechada");
  // Esc closes the list first.
  DriverImportaXML::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_EQ(Linhas(*Tela), "fechada");
}

// By name the real generation takes the marked files: its dialog opens on
// the first of the two; left there, the import is not finished and the
// list stays open.
TEST_F(ImportaXMLNFSaida, GeracaoPeloXMLAbreNoPrimeiroArquivo) {
  DefineAberturaRotinas(AbreRotinaPorNome);
  std::vector<std::string> Captions;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Captions.push_back(F.Caption());
    DriverImportaXML::Clica(*DriverImportaXML::Procura<TControl>(F, "BtnSair"));
  });
  auto Tela = AbreLista();
  Clica(*Tela, "BtnConfirmaSelecao");
  EXPECT_EQ(Captions, std::vector<std::string>{"Importando Nota pelo XML - 1/2"});
  for (const std::string& T : Roteiro.Textos()) EXPECT_NE(T, "Importação concluída.");
  EXPECT_NE(Linhas(*Tela), "fechada");
}
