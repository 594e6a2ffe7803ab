// An external phase of a production order sent to its supplier over the
// real server on 127.0.0.1: the phase order typed and saved on its form by
// keys and clicks, then printed from the emission dialog on a text layout
// and into a PDF on a graphic layout whose page is compared with the
// expected one, and e-mailed to the address chosen for the supplier, received by a local
// SMTP fake; then invoiced through the invoice form's generation from phase
// orders, after which the order refuses change.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/KvRelatorio.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/LibEmailDireto.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/GeraNotaSaidaPedidoFaseExterna.h"
#include "forms/producao/SelEmissaoPedidoFaseExterna.h"
#include "platform/base/Texto.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/IniFile.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/SmtpFalso.h"
#include "tests/forms/LayoutGraficoTeste.h"
#include "tests/forms/LayoutNumeroTeste.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/PedidoNotaTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverCaminhoFase = TDriverSemJanela;

// Supplier 10 ACABAMENTOS with contact 1 JOSE; product A of net weight
// 0,5 kg; open order 7 of 10 A with its external phase 1 PINTURA waiting;
// text layout 130 of purpose 13.
class FaseExternaCaminhoTcp : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.Executa({
        "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISVALORES)"
        " values (1, 1, 3, 2) matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (10, 1, 10, 'ACABAMENTOS', 'S')",
        "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME) values (21, 10, 1, 'JOSE')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, PESOBRUTOKG, PESOLIQUIDOKG)"
        " values (31, 1, 'A', 'PECA A', 'S', 0.6, 0.5)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (41, 31, 'A', 'PECA A', 'S')",
        "insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (70, 1, 'PINTURA', 1)",
        "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
        " FK_STATUSORDEMPRODUCAO) values (500, 1, 7, '2026-03-02', 41, 'PECA A', 10, 1)",
        "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FASEEXTERNA,"
        " FK_STATUSFASEPRODUCAO) values (600, 500, 70, 1, 'S', 1)",
        "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
        " values (1, 1, 'epson lx-300', 1, 0)",
    });
    Sessao.Executa(LayoutNumeroTeste(130, 13, "P.CODIGO"));
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
    KvAmbiente().PkGrupoEmpresas = 1;
    RecarregaConfiguracaoLoja();
  }
  void TearDown() override {
    GravaIniCliente("eMail", "EnviaEMailDireto", "N");
    DefineAberturaRotinasValores(AbreRotinaPorNomeValores);
  }
  // A click on the control (a lookup's edit), its text typed over, then Tab.
  static void Digita(TCustomForm& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverCaminhoFase::Procura<TWinControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    DriverCaminhoFase::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    DriverCaminhoFase::Digita(Texto);
    DriverCaminhoFase::Pressiona(Teclas::VK_TAB);
  }
  static void Clica(TCustomForm& Tela, const std::string& Nome) {
    auto* C = DriverCaminhoFase::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverCaminhoFase::Clica(*C);
  }
  // The emission dialog on the order Pk, the layout chosen, Acao run on it, then "Sair".
  void NaEmissao(int Pk, const std::function<void(TSelEmissaoDocumentoVenda&)>& Acao) {
    bool Abriu = false;
    Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
      Abriu = true;
      auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Form);
      DriverCaminhoFase::Clica(*D.DbLCBConfiguracao->Edit());
      DriverCaminhoFase::Digita("130");
      DriverCaminhoFase::Pressiona(Teclas::VK_TAB);
      Acao(D);
      DriverCaminhoFase::Clica(*D.BtnSair);
    });
    AbreRotinaNomeada("AbreSelEmissaoPedidoFaseExterna", nullptr, Pk);
    EXPECT_TRUE(Abriu);
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TAmbienteRelatorio Amb;
  TRoteiroInteracao Roteiro;
};

// Order 20: 10 of A for phase 1 of order 7 at 4,00 a kg with 3,00 freight,
// 10 x 0,5 = 5,000 kg net and 5,000 x 4,00 + 3,00 = 23,00; printed under
// "Pedido de Fase Externa 20" and mailed once to the supplier's address.
TEST_F(FaseExternaCaminhoTcp, PedidoDigitadoImpressoEEnviado) {
  bool Abriu = false;
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    Abriu = true;
    auto& Tela = dynamic_cast<TTelaGenerica&>(F);
    Clica(Tela, "BtnInclue");
    Digita(Tela, "DBEDCodigo", "20");
    Digita(Tela, "DbLCBFornecedor", "10");
    Digita(Tela, "DbLCBContato", "1");
    Digita(Tela, "DbLCBOrdemProducao", "7");
    Digita(Tela, "DbLCBFase", "1");
    Digita(Tela, "DBEDValorUnitario", "4");
    Digita(Tela, "DBEDValorFrete", "3");
    Clica(Tela, "BtnGrava");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
    F.Close();
  });
  AbreRotinaNomeada("AbreCadPedidoFaseExterna", nullptr, 0);
  ASSERT_TRUE(Abriu);
  EXPECT_EQ(Sessao.Linhas("select FK_ENTIDADES, FK_ENTIDADESCONTATO, FK_FASESORDEMPRODUCAO, PESOLIQUIDO, VALORTOTAL"
                          " from PEDIDOFASEEXTERNA where CODIGO = 20"),
            (TLinhas{{"10", "21", "600", "5.000", "23.00"}}));
  const int Pk = std::stoi(Sessao.Valor("select PK from PEDIDOFASEEXTERNA where CODIGO = 20"));

  NaEmissao(Pk, [&](TSelEmissaoDocumentoVenda& D) {
    Amb.Configura();
    DriverCaminhoFase::Clica(*D.BtnImprime);
    EXPECT_EQ(D.Titulo(), "Pedido de Fase Externa 20");
  });
  EXPECT_EQ(NumerosImpressosTeste(Amb.Filas.Trabalho(1)), "20");

  TSmtpFalso Smtp;
  Sessao.Executa(
      {"update or insert into CONFIGURACAOCOMUM (PK, ENVIOEMAILCONTA, ENVIOEMAILHOST, ENVIOEMAILUSUARIO,"
       " ENVIOEMAILSENHA, ENVIOEMAILPORTA, ENVIOEMAILUSASSL, ENVIOEMAILUSATLS) values (1, 'conta@empresa.com.br',"
       " '127.0.0.1', 'conta', '" +
       CriptografaTexto("senha", ConjuntoChavesSenhas) + "', " + std::to_string(Smtp.Porta()) +
       ", 'N', 'N') matching (PK)"});
  GravaIniCliente("eMail", "EnviaEMailDireto", "S");
  const TEnviaEmail Anterior =
      InstalaEnviaEmail([](const std::string& Para, const std::string& CC, const std::string& CCO, bool Silencioso,
                           const std::string& Anexos, const std::string& Corpo, const std::string& Assunto) {
        EnviaEmail(Para, CC, CCO, Assunto, Corpo, Anexos, Silencioso);
      });
  std::vector<std::string> Selecoes;
  DefineAberturaRotinasValores([&Selecoes](const std::string& Rotina, TComponent* Dono, std::vector<TValorRotina>& V) {
    if (Rotina != "AbreSelEmailEntidade") return AbreRotinaPorNomeValores(Rotina, Dono, V);
    Selecoes.push_back(std::to_string(std::get<int>(V.at(0))) + " " + std::to_string(std::get<int>(V.at(1))));
    V.at(2) = std::string("compras@acabamentos.com.br;");
    return 1;
  });
  NaEmissao(Pk, [&](TSelEmissaoDocumentoVenda& D) {
    Amb.Driver.QuandoAbrir(
        [](TCustomForm& Form) { DriverCaminhoFase::Clica(*dynamic_cast<TLibEmailDireto&>(Form).BtnEnviar); });
    DriverCaminhoFase::Clica(*D.BtnEMail);
  });
  InstalaEnviaEmail(Anterior);
  EXPECT_EQ(Selecoes, std::vector<std::string>{"10 21"});
  ASSERT_EQ(Smtp.Recebidas().size(), 1u);
  EXPECT_EQ(Smtp.Recebidas().back().Para, std::vector<std::string>{"compras@acabamentos.com.br"});
  EXPECT_TRUE(Amb.Mensagens().empty());
}

// Order 21 printed on graphic layout 132 into a PDF: title and number, the
// supplier, 5,000 kg net and 23,00 in total on one page.
TEST_F(FaseExternaCaminhoTcp, PedidoImpressoEmPdf) {
  Sessao.Executa({
      "insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_ENTIDADES, FK_ENTIDADESCONTATO,"
      " FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIO, VALORFRETE, PESOLIQUIDO, VALORTOTAL)"
      " values (800, 1, 21, '2026-03-03', 10, 21, 600, 41, 10, 4, 3, 5, 23)",
  });
  const std::string Numero = "INTEIROS = 6, DECIMAIS = 0";
  Sessao.Executa(LayoutGraficoTeste(132, 1, 13, "FASE GRAFICA",
                                    {{1, "", "PEDIDO DE FASE EXTERNA", 20, 20, Numero, 60},
                                     {1, "P.CODIGO", "", 20, 100, Numero, 60},
                                     {1, "F.NOME", "", 30, 20, Numero, 60},
                                     {1, "P.PESOLIQUIDO", "", 40, 20, "INTEIROS = 6, DECIMAIS = 3", 60},
                                     {1, "P.VALORTOTAL", "", 40, 100, "INTEIROS = 6, DECIMAIS = 2", 60}}));
  TPastaTemporaria Pasta;
  const std::string Pdf = Pasta / "PedidoFase.pdf";
  const std::string Extensao = KvAmbiente().ExtensaoRelatorio();
  KvAmbiente().AtribuiExtensaoRelatorio("PDF");
  bool Abriu = false;
  Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
    Abriu = true;
    auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Form);
    DriverCaminhoFase::Clica(*D.DbLCBConfiguracao->Edit());
    DriverCaminhoFase::Digita("132");
    DriverCaminhoFase::Pressiona(Teclas::VK_TAB);
    Amb.Configura([](TLibConfigImpressao& Config) {
      if (!Config.CKArquivo->Checked()) DriverCaminhoFase::Clica(*Config.CKArquivo);
      if (Config.CKVisualizar->Checked()) DriverCaminhoFase::Clica(*Config.CKVisualizar);
    });
    Amb.SalvaComo(Pdf);
    DriverCaminhoFase::Clica(*D.BtnImprime);
    DriverCaminhoFase::Clica(*D.BtnSair);
  });
  AbreRotinaNomeada("AbreSelEmissaoPedidoFaseExterna", nullptr, 800);
  KvAmbiente().AtribuiExtensaoRelatorio(Extensao);
  ASSERT_TRUE(Abriu);
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  ASSERT_TRUE(std::filesystem::exists(Pdf));
  EXPECT_EQ(TextoPaginaPdf(Pdf, 1), LeArquivo(std::string(PASTA_ESPERADOS) + "/PedidoFaseExternaTcp.txt"));
}

// Order 20 of the supplier, also a customer, invoiced through "Gera Nota",
// "Pedido de Fase Externa": one item of 5 KG (its net weight) on the order;
// saved, the order refuses change and delete.
TEST_F(FaseExternaCaminhoTcp, PedidoFaturadoRecusaAlteracao) {
  TPedidoNotaDigitados Nota{Sessao, Amb.Driver, Roteiro};
  Nota.Prepara();
  Sessao.Executa({
      "update ENTIDADES set CLIENTE = 'S', FK_PAISES = 1, LIMITECREDITO = 100 where PK = 10",
      "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (6, 1, 'KG',"
      " 'Quilo', 'N')",
      "update PRODUTOS set FK_EMPRESAS = 1, FK_UNIDADEESTOQUE = 6, FK_UNIDADESAIDA = 6 where PK = 31",
      "insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_ENTIDADESCONTATO, FK_FASESORDEMPRODUCAO,"
      " FK_GRADEPRODUTO, CODIGO, DATAEMISSAO, QUANTIDADE, PESOLIQUIDO, PESOBRUTO, VALORUNITARIO, VALORFRETE,"
      " VALORTOTAL, VOLUMES) values (700, 1, 10, 21, 600, 41, 20, '2026-03-02', 10, 5, 6, 4, 3, 23, 1)",
      "update CONFIGURACAOLOJA set NOTASAIDASEMPEDIDO = 'S', LANCARPRODUTOREPETIDONOTAPEDIDO = 'S'"
      " where FK_EMPRESAS = 1",
  });
  RecarregaConfiguracaoLoja();
  bool Abriu = false;
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    Abriu = true;
    auto& T = dynamic_cast<TCadNotaFiscalSaida&>(F);
    Amb.Driver.QuandoAbrir([&](TCustomForm& G) {
      auto& D = dynamic_cast<TGeraNotaSaidaPedidoFaseExterna&>(G);
      Nota.DigitaEm(*D.DbLCBOperacaoNota, "20");
      Nota.Aguarda();
      DriverCaminhoFase::Clica(*D.BtnPesquisa);
      DriverCaminhoFase::Clica(*D.BtnConfirma);
    });
    Clica(T, "BtnGeraNota");
    ASSERT_TRUE(DriverCaminhoFase::EscolheMenu(T, "imPedidoFaseExterna"));
    ASSERT_EQ(T.Barra().Modo(), 1);
    EnderecoFaturamentoCompleto(T);
    Clica(T, "BtnGrava");
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
    // Saved, the next invoice is begun at once: left.
    EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA"), "1");
    if (T.Barra().Modo() != 0) {
      Roteiro.Responde("Sim");
      Clica(T, "BtnCancela");
    }
    F.Close();
  });
  AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
  ASSERT_TRUE(Abriu);
  EXPECT_EQ(Sessao.Linhas("select I.QUANTIDADEITEM, U.CODIGOUNIDADE from ITENSNOTAFISCALSAIDA I"
                          " join UNIDADEMEDIDA U on U.PK = I.FK_UNIDADEMEDIDA where I.FK_PEDIDOFASEEXTERNA = 700"),
            (TLinhas{{"5.000000", "KG"}}));

  Abriu = false;
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    Abriu = true;
    auto& Tela = dynamic_cast<TTelaGenerica&>(F);
    for (const char* Botao : {"BtnAltera", "BtnExclue"}) {
      SCOPED_TRACE(Botao);
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, Botao);
      const std::vector<std::string> Todos = Roteiro.Textos();
      EXPECT_EQ(std::vector<std::string>(Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()),
                std::vector<std::string>{"Pedido já possui Nota Fiscal gerada"});
      EXPECT_FALSE(Tela.DataSet().EmEdicao());
    }
    F.Close();
  });
  AbreRotinaNomeada("AbreCadPedidoFaseExterna", nullptr, 700);
  EXPECT_TRUE(Abriu);
  EXPECT_EQ(Sessao.Valor("select VALORTOTAL from PEDIDOFASEEXTERNA where PK = 700"), "23.00");
}

}  // namespace
