// The sales-order export walked on the Qt window over the demonstration
// data: the period and the seller typed, "&Pesquisa" and "&Gerar" clicked,
// and the file of the demonstration's order of seller 1 (order 1 of 40
// screws and 60 nuts to the first customer) checked line by line. The
// remote sellers' file of the demonstration: its seller listed and marked,
// the products and terms written, and its customers with their addresses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <filesystem>
#include <fstream>
#include <string>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "platform/base/DataHora.h"
#include "platform/os/Programa.h"
#include "tests/forms/TelasXvfb.h"

namespace {

namespace fs = std::filesystem;

class ExportaPedidosVendaXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    // Settings of this process alone (the session removes the file).
    KvAmbiente().ArquivoIni = "SessaoTelasTeste-" + std::to_string(::getpid()) + ".ini";
    fs::remove_all(Pasta);
    fs::create_directories(Pasta);
    GravaIniCliente("Client", "DirExportacaoPedidosVenda", Pasta.string());
    GravaIniCliente("Client", "CNPJEmpresaExportacaoPedido1", "11.222.333/0001-81");
    GravaIniCliente("Client", "CNPJEmpresaExportacaoPedido2", "16.727.230/0001-97");
  }
  void TearDown() override {
    for (const char* Chave : {"DirExportacaoPedidosVenda", "CNPJEmpresaExportacaoPedido1", "CNPJEmpresaExportacaoPedido2"})
      GravaIniCliente("Client", Chave, "");
    fs::remove_all(Pasta);
  }
  const fs::path Pasta = fs::path(PastaDoPrograma()) / ("pedidos-venda-xvfb-" + std::to_string(::getpid()));
};

TEST_F(ExportaPedidosVendaXvfb, ArquivoDoVendedorNaDemonstracao) {
  const std::string Hoje = FormatDateTime("dd/mm/yyyy", Date());
  const std::string Nome = "Pedidos_Vend_0001_" + FormatDateTime("yyyymmdd", Date()) + ".txt";
  auto Forma = Abre("TSelExportacaoPedidoVenda");
  EXPECT_EQ(TextoDoEdit(Widget(*Forma, "ECDiretorio")).toStdString(), Pasta.string());
  Preenche(*Forma, "EDEmissaoInicial", "01012020");
  Preenche(*Forma, "EDEmissaoFinal", "31122099");
  Preenche(*Forma, "DbLCBVendedor", "1");
  UsuarioQt::Clica(Widget(*Forma, "BtnPesquisa"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Widget(*Forma, "ECArquivo")).toStdString() == Nome; }, 20000))
      << TextoDoEdit(Widget(*Forma, "ECArquivo")).toStdString();
  UsuarioQt::Fotografa(PASTA_SAIDA "/SelExportacaoPedidoVenda.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return fs::exists(Pasta / Nome); }, 20000));
  std::ifstream F(Pasta / Nome, std::ios::binary);
  const std::string Bytes{std::istreambuf_iterator<char>(F), {}};
  EXPECT_EQ(Bytes, "1;11.222.333/0001-81;16.727.230/0001-97;" + Hoje + ";\r\n2;;1;" + Hoje +
                       ";Construtora Horizonte Ltda;11.444.777/0001-61;\r\n3;;01.001.0001;40.00;\r\n"
                       "3;;01.002.0001;60.00;\r\n");
  Forma->Close();
}

TEST_F(ExportaPedidosVendaXvfb, ArquivoDeVendasRemotasNaDemonstracao) {
  GravaIniCliente("Diretorios", "DirIntegracaoVendasRemota", Pasta.string());
  auto Forma = Abre("TExportaDadosVendasRemotas");
  EXPECT_EQ(TextoDoEdit(Widget(*Forma, "ECDiretorio")).toStdString(), Pasta.string());
  UsuarioQt::Clica(Widget(*Forma, "CBEnviarEmail"));
  UsuarioQt::Fotografa(PASTA_SAIDA "/ExportaDadosVendasRemotas.png");
  std::string Texto;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == QString::fromUtf8("Atenção"); },
                            [&Texto](QWidget& J) {
                              for (QLabel* L : J.findChildren<QLabel*>())
                                if (L->isVisible()) Texto += L->text().toStdString();
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Texto.empty(); }, 20000));
  EXPECT_EQ(Texto, "Arquivo gerado com sucesso.");
  std::ifstream F(Pasta / "AtualizacaoVendasRemotas.txt", std::ios::binary);
  const std::string Bytes{std::istreambuf_iterator<char>(F), {}};
  EXPECT_EQ(Bytes.rfind("<<Inicio-Produtos>>\r\n", 0), 0u);
  const size_t Final = Bytes.find("<<Final-Produtos>>");
  ASSERT_NE(Final, std::string::npos);
  // Every product line of the demonstration 290 characters and its CR LF.
  const std::string Produtos = Bytes.substr(21, Final - 21);
  ASSERT_FALSE(Produtos.empty());
  EXPECT_EQ(Produtos.size() % 292, 0u);
  EXPECT_NE(Bytes.find("<<Inicio-CondicaoPagamento>>"), std::string::npos);
  EXPECT_EQ(Bytes.find("<<Inicio-Clientes>>"), std::string::npos);
  GravaIniCliente("Diretorios", "DirIntegracaoVendasRemota", "");
  Forma->Close();
}

// With "Exporta Clientes" the seller's customers follow, the first by name
// with its business address in Campinas, SP, and no telephone or e-mail;
// the file kept, not mailed.
TEST_F(ExportaPedidosVendaXvfb, ClientesDoVendedorComEnderecoNaDemonstracao) {
  GravaIniCliente("Diretorios", "DirIntegracaoVendasRemota", Pasta.string());
  auto Forma = Abre("TExportaDadosVendasRemotas");
  UsuarioQt::Clica(Widget(*Forma, "CBEnviarEmail"));
  UsuarioQt::Clica(Widget(*Forma, "CBExportaClientes"));
  std::string Texto;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == QString::fromUtf8("Atenção"); },
                            [&Texto](QWidget& J) {
                              for (QLabel* L : J.findChildren<QLabel*>())
                                if (L->isVisible()) Texto += L->text().toStdString();
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Texto.empty(); }, 20000));
  EXPECT_EQ(Texto, "Arquivo gerado com sucesso.");
  std::ifstream F(Pasta / "AtualizacaoVendasRemotas.txt", std::ios::binary);
  const std::string Bytes{std::istreambuf_iterator<char>(F), {}};
  const auto Campo = [](const std::string& T, size_t Largura) { return T + std::string(Largura - T.size(), ' '); };
  const std::string Primeiro =
      "<<Inicio-Clientes>>\r\n0000000001" + Campo("Construtora Horizonte Ltda", 60) +
      Campo("Construtora Horizonte Ltda", 30) + "S11.444.777/0001-61" + Campo("110.042.490.114", 20) + Campo("", 14) +
      Campo("Rua das Palmeiras", 40) + Campo("120", 6) + Campo("", 20) + Campo("Centro", 20) + Campo("Campinas", 20) +
      "13010-100SP" + Campo("", 90) + "\r\n";
  EXPECT_NE(Bytes.find(Primeiro), std::string::npos) << Bytes.substr(Bytes.find("<<Inicio-Clientes>>"));
  GravaIniCliente("Diretorios", "DirIntegracaoVendasRemota", "");
  Forma->Close();
}

}  // namespace
