// The sales-order export screen driven by keys and clicks over a real
// database: the seller's orders of the period searched and marked, the
// proposed name, the refusals (no firm's CNPJ, no order marked, an existing
// file kept) and the file's bytes against the fixture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "client/RotinasAbertura.h"
#include "platform/base/DataHora.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;
using DriverExportaPedidos = TDriverSemJanela;

// Takes the export screen through one long scenario in a callback that runs while the screen is
// open, then checks what it collected once AbreRotina has returned. The fixture prepares a folder
// and settings file of this process, seeds the orders and offers helpers that click, type and read
// controls by name. Refusals come first, then the accepted export, then a declined overwrite,
// because each stage relies on the files and settings left by the one before. The whole scenario
// runs once for each transport.
std::string LeExportado(const fs::path& Caminho) {
  std::ifstream F(Caminho, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(F), {});
}

// Seller 7 (key 9007) on orders 9001 (number 101 on 05/01/2027, from the
// quotation of the seller's number 77, invoice 500, three items) and 9002
// (102 on 06/01/2027, a customer whose name holds ";", no items); order
// 9003 of seller 8 alone.
class SelExportacaoPedidoVendaTela : public ::testing::TestWithParam<TTransporte> {
protected:
  void SetUp() override {
    // Settings of this process alone (the session removes the file).
    KvAmbiente().ArquivoIni = "SessaoTelasTeste-" + std::to_string(::getpid()) + ".ini";
    fs::remove_all(Pasta);
    fs::create_directories(Pasta);
    // Written before the screen opens, since the directory field is expected to show it from the
    // start.
    GravaIniCliente("Client", "DirExportacaoPedidosVenda", Pasta.string());
    // Both destination CNPJs start empty so that the first confirmation is refused; the test fills
    // them in later.
    GravaIniCliente("Client", "CNPJEmpresaExportacaoPedido1", "");
    GravaIniCliente("Client", "CNPJEmpresaExportacaoPedido2", "");
    // Order 9001 is linked to two invoices, 500 and 501, so a plain join through NOTASPEDIDOVENDA
    // gives two rows for it. Its quantities 12, 1.5 and 2.345 exercise none, one and three decimal
    // places.
    Sessao.Executa({
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS) values (9007, 7, 'ANA', 'S', 1)",
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS) values (9008, 8, 'BRUNO', 'S', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, PESSOAJURIDICA, CLIENTE, FK_EMPRESAS)"
        " values (9010, 9010, 'JOSÉ DA CONCEIÇÃO', '16.727.230/0001-97', 'S', 'S', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CPF, PESSOAJURIDICA, CLIENTE, FK_EMPRESAS)"
        " values (9011, 9011, 'LOJA; FILIAL 2', '390.533.447-05', 'N', 'S', 1)",
        "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, CODIGOORCAMENTOVENDEDOR) values (9001, 1, 9031, 77)",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, DATAEMISSAO, FK_ENTIDADES, FK_ORCAMENTO)"
        " values (9001, 1, 101, '2027-01-05', 9010, 9001)",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, DATAEMISSAO, FK_ENTIDADES)"
        " values (9002, 1, 102, '2027-01-06', 9011)",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, DATAEMISSAO, FK_ENTIDADES)"
        " values (9003, 1, 103, '2027-01-07', 9011)",
        "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (9001, 9001, 9007)",
        "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (9002, 9002, 9007)",
        "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (9003, 9003, 9008)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, STATUSNOTA) values (9001, 1, 500, 'N')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, STATUSNOTA) values (9002, 1, 501, 'N')",
        "insert into NOTASPEDIDOVENDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (9001, 9001, 9001)",
        "insert into NOTASPEDIDOVENDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (9002, 9002, 9001)",
        "insert into GRADEPRODUTO (PK, CODIGOPRODUTO, DESCRICAO) values (9001, 'P1', 'UM')",
        "insert into GRADEPRODUTO (PK, CODIGOPRODUTO, DESCRICAO) values (9002, 'P2', 'DOIS')",
        "insert into GRADEPRODUTO (PK, CODIGOPRODUTO, DESCRICAO) values (9003, 'P3', 'TRES')",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
        " values (9001, 9001, 1, 9001, 12)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
        " values (9002, 9001, 2, 9002, 1.5)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
        " values (9003, 9001, 3, 9003, 2.345)",
    });
  }
  void TearDown() override {
    for (const char* Chave : {"DirExportacaoPedidosVenda", "CNPJEmpresaExportacaoPedido1", "CNPJEmpresaExportacaoPedido2"})
      GravaIniCliente("Client", Chave, "");
    fs::remove_all(Pasta);
  }
  // A failed ASSERT leaves only this helper, not the calling test, so the scenario goes on after
  // the failure is recorded. Requiring the button to be enabled also checks the screen's state at
  // each click.
  static void Clica(TComponent& Raiz, const std::string& Nome) {
    auto* C = DriverExportaPedidos::Procura<TControl>(Raiz, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    ASSERT_TRUE(C->Enabled()) << Nome;
    DriverExportaPedidos::Clica(*C);
  }
  // The old content is selected first so that the typed text replaces it, and the Tab leaves the
  // field, which makes the screen take the value as it would from a user. Lookup combos have their
  // own way of selecting, hence the two branches.
  static void Digita(TCustomForm& Tela, const char* Nome, const std::string& Texto) {
    auto* C = dynamic_cast<TWinControl*>(Tela.FindComponent(Nome));
    ASSERT_NE(C, nullptr) << Nome;
    Tela.FocusControl(C);
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C)) Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
    DriverExportaPedidos::Digita(Texto);
    DriverExportaPedidos::Pressiona(Teclas::VK_TAB);
  }
  static std::string Texto(TComponent& Raiz, const std::string& Nome) {
    return DriverExportaPedidos::Procura<TCustomEdit>(Raiz, Nome)->Text();
  }
  // Fires the timer of the wait form as soon as that form opens, instead of letting it run. Call
  // it just before the click that brings the wait form up.
  void SemEspera() {
    Janelas.QuandoAbrir(
        [](TCustomForm& Espera) { DriverExportaPedidos::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  }
  // The period covers all three orders, 9003 of 07/01/2027 included, so it is the seller alone
  // that keeps 9003 out.
  void Pesquisa(TCustomForm& F) {
    Digita(F, "EDEmissaoInicial", "01/01/2027");
    Digita(F, "EDEmissaoFinal", "31/01/2027");
    Digita(F, "DbLCBVendedor", "7");
    SemEspera();
    Clica(F, "BtnPesquisa");
  }
  size_t Mensagens() const { return Roteiro.Textos().size(); }
  std::string UltimaMensagem() const { return Roteiro.Textos().empty() ? "" : Roteiro.Textos().back(); }

  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const fs::path Pasta = fs::temp_directory_path() / ("exporta-pedidos-" + std::to_string(::getpid()));
  TSessaoTelas Sessao{"ADMINISTRADOR", GetParam()};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

TEST_P(SelExportacaoPedidoVendaTela, GeraOArquivoDoVendedorComoOFixture) {
  // The seller's code is padded to four digits, 7 giving 0007, and followed by the current day.
  const std::string Proposto = "Pedidos_Vend_0007_" + FormatDateTime("yyyymmdd", Date()) + ".txt";
  std::string Nome, SemCnpj, SemMarcados, Sobrepor;
  bool CriouSemCnpj = true, CriouSemMarcados = true;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    EXPECT_EQ(Texto(F, "ECDiretorio"), Pasta.string());
    Pesquisa(F);
    Nome = Texto(F, "ECArquivo");
    Clica(F, "BtnConfirma");
    SemCnpj = UltimaMensagem();
    // Looked up at once, because the accepted export further down creates this very file.
    CriouSemCnpj = fs::exists(Pasta / Proposto);
    // Changed while the screen is open: the later export succeeds only if the settings are read on
    // confirming, not on opening.
    GravaIniCliente("Client", "CNPJEmpresaExportacaoPedido1", "11.222.333/0001-81");
    GravaIniCliente("Client", "CNPJEmpresaExportacaoPedido2", "16.727.230/0001-97");
    Clica(F, "BtnDesmarcaTodos");
    Clica(F, "BtnConfirma");
    SemMarcados = UltimaMensagem();
    CriouSemMarcados = fs::exists(Pasta / Proposto);
    Clica(F, "BtnMarcaTodos");
    // Needed for the accepted export only; the two refused confirmations above are expected to
    // stop before any wait form.
    SemEspera();
    Clica(F, "BtnConfirma");
    // Back to the selection; a second file of the same name is asked about and declined.
    EXPECT_FALSE(DriverExportaPedidos::Procura<TControl>(F, "BtnConfirma")->Enabled());
    // The temporary stream is closed at the end of the statement, so the content is on disk before
    // the screen looks for the file.
    std::ofstream(Pasta / "Pedidos.txt") << "anterior";
    Pesquisa(F);
    // Typed after the search, by whose end the field holds the proposed name.
    Digita(F, "ECArquivo", "Pedidos.txt");
    // The answer is queued before the click, since the question is asked while the click is being
    // handled.
    Roteiro.Responde("Não");
    Clica(F, "BtnConfirma");
    Sobrepor = UltimaMensagem();
    Clica(F, "BtnCancela");
    F.Close();
  });
  AbreRotina("AbreSelExportacaoPedidoVenda", nullptr, {});
  EXPECT_EQ(Nome, Proposto);
  EXPECT_EQ(SemCnpj, "CNPJ das empresas de destino não configurado.");
  EXPECT_FALSE(CriouSemCnpj);
  EXPECT_EQ(SemMarcados, "Não existem pedidos selecionados.");
  EXPECT_FALSE(CriouSemMarcados);
  EXPECT_EQ(Sobrepor, "Já existe um arquivo de remessa com este nome. Deseja sobrepor o arquivo ?");
  // The declined overwrite must leave the earlier content as it was.
  EXPECT_EQ(LeExportado(Pasta / "Pedidos.txt"), "anterior");
  // The fixture's header carries 02/01/2027; the file carries the day it was written.
  std::string Esperado = LeExportado(fs::path(KV_PASTA_FIXTURES) / "exportacoes/PedidosVenda.txt");
  // Ten characters are swapped for ten. The fixture has to contain that date, as replace throws
  // std::out_of_range when find returns npos.
  Esperado.replace(Esperado.find("02/01/2027"), 10, FormatDateTime("dd/mm/yyyy", Date()));
  EXPECT_EQ(LeExportado(Pasta / Proposto), Esperado);
  EXPECT_EQ(LeIniCliente("Client", "DirExportacaoPedidosVenda"), Pasta.string());
}

// In this process and through the real server over 127.0.0.1.
INSTANTIATE_TEST_SUITE_P(NaSessao, SelExportacaoPedidoVendaTela, ::testing::Values(TTransporte::Padrao));
// The transport reaches the session through GetParam, and both runs are held to the same fixture
// bytes, accented names included.
INSTANTIATE_TEST_SUITE_P(PeloServidor, SelExportacaoPedidoVendaTela, ::testing::Values(TTransporte::Tcp));
