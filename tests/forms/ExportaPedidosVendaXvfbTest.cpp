// The sales-order export walked on the Qt window over the demonstration
// data: an order of the demonstration's seller 1 to its customer with the
// demonstration's first product, the period and the seller typed, "&Pesquisa"
// and "&Gerar" clicked, and the file's bytes checked line by line. The
// remote sellers' file of the demonstration: its seller listed and marked,
// the products and terms written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <filesystem>
#include <fstream>
#include <string>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "platform/base/Codificacao.h"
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
    Sessao.Executa(
        {"insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, DATAEMISSAO, FK_ENTIDADES, FK_SITUACAOPEDIDO)"
         " select 99001, 1, 99001, current_date, min(VC.FK_ENTIDADES), 1 from VENDEDORCLIENTE VC"
         " join VENDEDOR V on V.PK = VC.FK_VENDEDORES where V.CODIGO = 1 and V.FK_GRUPOEMPRESAS = 1",
         "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR)"
         " select 99001, 99001, PK from VENDEDOR where CODIGO = 1 and FK_GRUPOEMPRESAS = 1",
         "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
         " select 99001, 99001, 1, min(PK), 3 from GRADEPRODUTO"});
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
  const std::string Cliente = Sessao.Valor(
      "select E.NOME || ';' || coalesce(E.CNPJ, '') || coalesce(E.CPF, '') from PEDIDOVENDA P"
      " join ENTIDADES E on E.PK = P.FK_ENTIDADES where P.PK = 99001");
  const std::string Produto = Sessao.Valor(
      "select G.CODIGOPRODUTO from ITENSPEDIDOVENDA I join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS where I.PK = 99001");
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
  EXPECT_EQ(Bytes, Utf8ParaWindows1252("1;11.222.333/0001-81;16.727.230/0001-97;" + Hoje + ";\r\n2;;99001;" + Hoje +
                                       ";" + Cliente + ";\r\n3;;" + Produto + ";3.00;\r\n"));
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

}  // namespace
