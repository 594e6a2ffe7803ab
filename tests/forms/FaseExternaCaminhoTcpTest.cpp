// An external phase of a production order sent to its supplier over the
// real server on 127.0.0.1: the phase order typed and saved on its form by
// keys and clicks, then printed from the emission dialog on a text layout
// and into a PDF on a graphic layout whose page is compared with the
// expected one, and e-mailed to the address chosen for the supplier, received by a local
// SMTP fake; then invoiced through the invoice form's generation from phase
// orders, after which the order refuses change. The whole road also in one
// go: returned on the supplier's incoming invoice, the order's labels
// printed, the month's production cost run and shown by the queries.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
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
#include "forms/producao/EmissaoEtiquetasOrdemProducao.h"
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
#include "tests/forms/ConfiguracaoEtiquetaTeste.h"
#include "tests/forms/ConsultasProducaoTeste.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/EtiquetaOrdemProducaoTeste.h"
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

  // Order 20 typed on its form by keys and clicks and saved: 10 of A for
  // phase 1 of order 7 at 4,00 a kg with 3,00 freight, 10 x 0,5 = 5,000 kg
  // net and 5,000 x 4,00 + 3,00 = 23,00. Its key.
  int DigitaPedido() {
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
    EXPECT_TRUE(Abriu);
    EXPECT_EQ(Sessao.Linhas("select FK_ENTIDADES, FK_ENTIDADESCONTATO, FK_FASESORDEMPRODUCAO, PESOLIQUIDO, VALORTOTAL"
                            " from PEDIDOFASEEXTERNA where CODIGO = 20"),
              (TLinhas{{"10", "21", "600", "5.000", "23.00"}}));
    return std::stoi(Sessao.Valor("select PK from PEDIDOFASEEXTERNA where CODIGO = 20"));
  }

  // The order printed on text layout 130 under "Pedido de Fase Externa " and its number.
  void ImprimeNoTexto(int Pk, const std::string& Numero) {
    NaEmissao(Pk, [&](TSelEmissaoDocumentoVenda& D) {
      Amb.Configura();
      DriverCaminhoFase::Clica(*D.BtnImprime);
      EXPECT_EQ(D.Titulo(), "Pedido de Fase Externa " + Numero);
    });
    EXPECT_EQ(NumerosImpressosTeste(Amb.Filas.Trabalho(++Trabalhos)), Numero);
  }

  // The order e-mailed once from the emission dialog to the address chosen
  // for supplier 10 and contact 21, received by a local SMTP fake.
  void EnviaPorEmail(int Pk) {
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
    DefineAberturaRotinasValores(
        [&Selecoes](const std::string& Rotina, TComponent* Dono, std::vector<TValorRotina>& V) {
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
    DefineAberturaRotinasValores(AbreRotinaPorNomeValores);
    EXPECT_EQ(Selecoes, std::vector<std::string>{"10 21"});
    ASSERT_EQ(Smtp.Recebidas().size(), 1u);
    EXPECT_EQ(Smtp.Recebidas().back().Para, std::vector<std::string>{"compras@acabamentos.com.br"});
    EXPECT_TRUE(Amb.Mensagens().empty());
  }

  // The order printed from the emission dialog on graphic layout 132 into a
  // PDF (its title and number, the supplier, the net weight and the total);
  // the first page's text.
  std::string ImprimeEmPdf(int Pk) {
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
    AbreRotinaNomeada("AbreSelEmissaoPedidoFaseExterna", nullptr, Pk);
    KvAmbiente().AtribuiExtensaoRelatorio(Extensao);
    EXPECT_TRUE(Abriu);
    EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
    return std::filesystem::exists(Pdf) ? TextoPaginaPdf(Pdf, 1) : "sem PDF";
  }

  // The supplier made a customer, the order invoiced from the invoice form
  // through "Gera Nota", "Pedido de Fase Externa", on operation 20 and
  // saved; the item's quantity and unit.
  TLinhas Fatura(int Pk) {
    TPedidoNotaDigitados Nota{Sessao, Amb.Driver, Roteiro};
    Nota.Prepara();
    Sessao.Executa({
        "update ENTIDADES set CLIENTE = 'S', FK_PAISES = 1, LIMITECREDITO = 100 where PK = 10",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (6, 1, 'KG',"
        " 'Quilo', 'N')",
        "update PRODUTOS set FK_EMPRESAS = 1, FK_UNIDADEESTOQUE = 6, FK_UNIDADESAIDA = 6 where PK = 31",
        "update CONFIGURACAOLOJA set NOTASAIDASEMPEDIDO = 'S', LANCARPRODUTOREPETIDONOTAPEDIDO = 'S'"
        " where FK_EMPRESAS = 1",
    });
    RecarregaConfiguracaoLoja();
    const size_t Antes = Roteiro.Textos().size();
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
      EXPECT_EQ(Roteiro.Textos().size(), Antes) << Roteiro.Textos().back();
      // Saved, the next invoice is begun at once: left.
      EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA"), "1");
      if (T.Barra().Modo() != 0) {
        Roteiro.Responde("Sim");
        Clica(T, "BtnCancela");
      }
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    EXPECT_TRUE(Abriu);
    return Sessao.Linhas(
        "select I.QUANTIDADEITEM, U.CODIGOUNIDADE from ITENSNOTAFISCALSAIDA I"
        " join UNIDADEMEDIDA U on U.PK = I.FK_UNIDADEMEDIDA where I.FK_PEDIDOFASEEXTERNA = " +
        std::to_string(Pk));
  }

  // The invoiced order opened on its form: "Altera" and "Exclui" each refused
  // with "Pedido já possui Nota Fiscal gerada", the order left as it was.
  void ConfereRecusa(int Pk) {
    bool Abriu = false;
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
    AbreRotinaNomeada("AbreCadPedidoFaseExterna", nullptr, Pk);
    EXPECT_TRUE(Abriu);
    EXPECT_EQ(Sessao.Valor("select VALORTOTAL from PEDIDOFASEEXTERNA where PK = " + std::to_string(Pk)), "23.00");
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TAmbienteRelatorio Amb;
  TRoteiroInteracao Roteiro;
  int Trabalhos = 0;  // the jobs printed to the text queue
};

// Order 20 typed, printed under "Pedido de Fase Externa 20" and mailed
// once to the supplier's address.
TEST_F(FaseExternaCaminhoTcp, PedidoDigitadoImpressoEEnviado) {
  const int Pk = DigitaPedido();
  ImprimeNoTexto(Pk, "20");
  EnviaPorEmail(Pk);
}

// Order 21 printed on graphic layout 132 into a PDF: title and number, the
// supplier, 5,000 kg net and 23,00 in total on one page.
TEST_F(FaseExternaCaminhoTcp, PedidoImpressoEmPdf) {
  Sessao.Executa({
      "insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_ENTIDADES, FK_ENTIDADESCONTATO,"
      " FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIO, VALORFRETE, PESOLIQUIDO, VALORTOTAL)"
      " values (800, 1, 21, '2026-03-03', 10, 21, 600, 41, 10, 4, 3, 5, 23)",
  });
  EXPECT_EQ(ImprimeEmPdf(800), LeArquivo(std::string(PASTA_ESPERADOS) + "/PedidoFaseExternaTcp.txt"));
}

// Order 20 of the supplier, also a customer, invoiced through "Gera Nota",
// "Pedido de Fase Externa": one item of 5 KG (its net weight) on the order;
// saved, the order refuses change and delete.
TEST_F(FaseExternaCaminhoTcp, PedidoFaturadoRecusaAlteracao) {
  Sessao.Executa({
      "insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_ENTIDADESCONTATO, FK_FASESORDEMPRODUCAO,"
      " FK_GRADEPRODUTO, CODIGO, DATAEMISSAO, QUANTIDADE, PESOLIQUIDO, PESOBRUTO, VALORUNITARIO, VALORFRETE,"
      " VALORTOTAL, VOLUMES) values (700, 1, 10, 21, 600, 41, 20, '2026-03-02', 10, 5, 6, 4, 3, 23, 1)",
  });
  EXPECT_EQ(Fatura(700), (TLinhas{{"5.000000", "KG"}}));
  ConfereRecusa(700);
}

// What the whole road adds: ANA's sales order 45 whose delivery is order 7's
// origin; product A made in house (indirect-cost factor 0, read as 100) and
// product B (factor 200) with order 8 of 30 B, its phase 1 CORTE at 36,00
// an hour posted 08:00 to 09:00 on 10/03/2026 (30 made); order 7's external
// phase at 36,00 an hour; JOAO; classification 3.01, an indirect cost of
// 700,00 by title on 15/03/2026, apportioned by quantity; text label layout
// 74 of the order type, one label per row.
const std::vector<std::string> CadastroCaminhoFase{
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (9010, 1, 9010, 'ANA', 'S')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO)"
    " values (60, 1, 9010, 45, 1, '2026-03-01')",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE) values (61, 60, 1, 41,"
    " 10)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA, QUANTIDADEPREVISTA) values (62, 61, '2026-03-20',"
    " 10)",
    "insert into ORIGEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (81, 500, 62, 10)",
    "update PRODUTOS set FABRICACAOPROPRIA = 'S', FATORCUSTOINDIRETOPRODUCAO = 0 where PK = 31",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FABRICACAOPROPRIA,"
    " FATORCUSTOINDIRETOPRODUCAO) values (32, 1, 1, 'B', 'BANCO', 'S', 'S', 200)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (42, 32, 'B', 'BANCO', 'S')",
    "insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (71, 2, 'CORTE', 1)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO) values (501, 1, 8, '2026-03-09', 42, 'BANCO', 30, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO, CUSTOHORA)"
    " values (601, 501, 71, 1, 1, 36)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO, HORATERMINO,"
    " QUANTIDADEPRODUZIDA) values (621, 601, '2026-03-10', '08:00', '2026-03-10', '09:00', 30)",
    "update FASESORDEMPRODUCAO set CUSTOHORA = 36 where PK = 600",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (71, 1, 1, 'JOAO')",
    "insert into CONFIGURACAOPCP (PK, FK_EMPRESAS, CUSTOINDIRETOCOMPETENCIA, CUSTOINDIRETOPORHORASAPONTADAS)"
    " values (1, 1, 'S', 'N')",
    "insert into CLASSFINANCEIRA (PK, FK_EMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO, CUSTOINDIRETOPRODUCAO) values"
    " (501, 1, '3.01', 'ENERGIA', 'S')",
    "insert into TITULOPAGARRECEBER (PK, PAGARRECEBER) values (9001, 'P')",
    "insert into APROPRIACAOCLASSFINANCEIRA (FK_CLASSFINANCEIRA, FK_EMPRESAS, DATA, DEBITOCREDITO, VALOR,"
    " FK_TITULOPAGARRECEBER) values (501, 1, '2026-03-15', 'D', 700, 9001)",
    TipoEtiquetaOrdemProducao(),
    ConfiguracaoEtq(74, 3, 1, 1, 90),
    CampoEtqOrdem(74, 741, 0, "CODIGO", 3, 0),
    CampoEtqOrdem(74, 742, 5, "NUMERODAETIQUETA", 3, 0),
    CampoEtqOrdem(74, 743, 10, "QUANTIDADENAETIQUETA", 3, 0),
    CampoEtqOrdem(74, 744, 20, "CODIGOEMBALAGEM", 0, 0),
    "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, CRIAETIQUETASPELAQTDE) values (1, 1, 'N')"
    " matching (FK_EMPRESAS)",
};

// Order 7 returned painted: the supplier's incoming invoice 4600 of 5 kg of
// A at 4,60, 23,00, its item an input of the external phase (23,00), the
// phase posted 08:00 to 10:00 on 05/03/2026 (10 made) with JOAO's 50,00 of
// labour.
const std::vector<std::string> RetornoCaminhoFase{
    "insert into NOTAFISCALENTRADA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, DATALANCAMENTO)"
    " values (910, 4600, 1, 10, '2026-03-05', '2026-03-05')",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, FK_ORDEMPRODUCAO, QUANTIDADEITEM,"
    " VALORUNITARIO, VALORTOTAL) values (911, 910, 41, 500, 5, 4.6, 23)",
    "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, FK_ITENSNOTAENTRADA, DATA,"
    " ENTRADASAIDA, QUANTIDADE, PRECOCUSTO) values (912, 600, 41, 911, '2026-03-05', 'S', 1, 23)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO, HORATERMINO,"
    " QUANTIDADEPRODUZIDA) values (620, 600, '2026-03-05', '08:00', '2026-03-05', '10:00', 10)",
    "insert into FUNCIONARIOSAPONTAMENTO (PK, FK_APONTAMENTOPRODUCAO, FK_FUNCIONARIOS, DATA, HORAINICIO, HORATERMINO,"
    " VALORCUSTOHORA, VALORCUSTOTOTAL) values (630, 620, 71, '2026-03-05', '08:00', '10:00', 25, 50)",
};

// The whole road in one go. Order 20 typed, printed into a PDF, mailed,
// invoiced and then refusing change; order 7 returned on invoice 4600; its
// row's label (ANA's origin, the whole 10, package CX-7) printed on layout
// 74; March's cost by quantity: Q = 10 x 100 + 30 x 200 = 7 000, A's share
// of 700,00 is 100,00 (10,000000 a unit) and B takes the remaining 600,00
// (20,000000); A's unit costs 50,00 / 10 = 5,000000 labour, 23,00 / 10 =
// 2,300000 inputs and 2 h x 36,00 / 10 = 7,200000 direct; B's 1 h x 36,00 /
// 30 = 1,200000 direct. The cost query: order 7 10 x 10,000000 = 100,00
// indirect + 23,00 + 72,00 + 50,00 = 245,00, order 8 600,00 + 36,00 =
// 636,00; the phase, employee and sales-order queries show the postings and
// the orders.
TEST_F(FaseExternaCaminhoTcp, DaFaseExternaAoCustoDoMes) {
  Sessao.Executa(CadastroCaminhoFase);
  TIniFile(KvAmbiente().CaminhoArquivoIni())
      .WriteString("FilasImpressao", "Etiquetas", Amb.Filas / "fila|EPSON LX-300");
  RecarregaConfiguracaoLoja();

  const int Pk = DigitaPedido();
  EXPECT_EQ(ImprimeEmPdf(Pk), "PEDIDO DE FASE EXTERNA 20\nACABAMENTOS\n5,000 23,00\n");
  EnviaPorEmail(Pk);
  EXPECT_EQ(Fatura(Pk), (TLinhas{{"5.000000", "KG"}}));
  ConfereRecusa(Pk);
  Sessao.Executa(RetornoCaminhoFase);

  {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TEmissaoEtiquetasOrdemProducao").Fabrica(nullptr));
    auto& F = dynamic_cast<TEmissaoEtiquetasOrdemProducao&>(*Tela);
    F.OrdemInicial = 500;
    ASSERT_TRUE(F.Abre(0));
    F.Show();
    Digita(F, "DbLCBConfiguracaoEtiquetas", "74");
    Clica(F, "BtnConfirma");
    ASSERT_EQ(F.cdsItens.RecordCount(), 1);
    EXPECT_EQ(F.cdsItens.FieldByName("NomeCliente").AsString(), "ANA");
    F.FocusControl(F.DBGItens);
    DriverCaminhoFase::Pressiona(Teclas::VK_SPACE);
    Clica(F, "BtnAlteraEtiquetas");
    Digita(F, "DBECodigoEmbalagem", "CX-7");
    Clica(F, "BtnGravaEtiquetas");
    if (F.cdsEtiquetas.State() == TDataSetState::dsInsert) Clica(F, "BtnCancelaEtiquetas");
    Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { DriverCaminhoFase::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Amb.Configura([](TLibConfigImpressao&) {});
    Clica(F, "BtnImprime");
    // Code in 3 digits at column 0, label 1 at 5, quantity 10 at 10, the package at 20.
    EXPECT_EQ(Amb.Filas.Trabalho(++Trabalhos), "\x1B@\x1B@  7    1   10       CX-7\r\n");
  }

  {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TApuraCustoProducaoProduto").Fabrica(nullptr));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
    DigitaNoForm(*Tela, "DBEDMes", "032026", "DBEDMes");
    const size_t Antes = Roteiro.Textos().size();
    DriverCaminhoFase::Clica(ControleDoForm(*Tela, "BtnConfirma"));
    const std::vector<std::string> Todas = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Todas.begin() + static_cast<std::ptrdiff_t>(Antes), Todas.end()),
              std::vector<std::string>{"Processo finalizado."});
  }
  EXPECT_EQ(Sessao.Linhas("select FK_PRODUTOS, CUSTOMO, CUSTOMP, OUTRASDESPESAS, CUSTODIRETOFASE, CUSTOINDIRETO,"
                          " QUANTIDADEPRODUZIDA from CUSTOPRODUCAOPRODUTO order by FK_PRODUTOS"),
            (TLinhas{{"31", "5.000000", "2.300000", "0.000000", "7.200000", "10.000000", "10.000000"},
                     {"32", "0.000000", "0.000000", "0.000000", "1.200000", "20.000000", "30.000000"}}));

  std::vector<std::string> Ordens, Funcionarios, Insumos;
  EXPECT_TRUE(ConsultaProducao(Amb.Driver, "TSelConCustoProducao", nullptr, [&](TCustomForm& F) {
    Ordens = LinhasDaGradeProducao(F, "GrdOrdemProducao",
                                   {"CODIGO", "CalcQtdeProduzida", "CalcCustoIndireto", "CalcCustoInsumos",
                                    "CalcCustoDiretoFase", "CalcCustoMO", "CalcOutrasDespesas", "CalcCustoTotal"});
    Funcionarios = LinhasDaGradeProducao(F, "GrdFuncionarios", {"NOMEFUNCIONARIO", "CalcHoras"});
    Insumos = LinhasDaGradeProducao(F, "GrdInsumos", {"ENTRADASAIDA", "CalcValorTotalItem", "CODIGONOTA"});
  }));
  EXPECT_EQ(Ordens, (std::vector<std::string>{"7|10,000|100,00|23,00|72,00|50,00|0,00|245,00",
                                              "8|30,000|600,00|0,00|36,00|0,00|0,00|636,00"}));
  EXPECT_EQ(Funcionarios, std::vector<std::string>{"JOAO|02:00:00"});
  EXPECT_EQ(Insumos, std::vector<std::string>{"S|23,00|4600"});

  std::vector<std::string> Fases, Apontamentos;
  EXPECT_TRUE(ConsultaProducao(Amb.Driver, "TSelConFasesOrdemProducao", nullptr, [&](TCustomForm& F) {
    Ordens = LinhasDaGradeProducao(F, "GrdOrdemProducao", {"CODIGO", "QUANTIDADE"});
    Fases = LinhasDaGradeProducao(F, "GrdFases", {"CODIGO", "DESCRICAO", "FASEEXTERNA", "QUANTIDADEPRODUZIDA"});
    Apontamentos =
        LinhasDaGradeProducao(F, "GrdApontamentos", {"HORAINICIO", "QUANTIDADEPRODUZIDA", "CalcNomesFuncionarios"});
  }));
  EXPECT_EQ(Ordens, (std::vector<std::string>{"7|10,000", "8|30,000"}));
  EXPECT_EQ(Fases, std::vector<std::string>{"1|PINTURA|S|10,000"});
  EXPECT_EQ(Apontamentos, std::vector<std::string>{"08:00|10,000|JOAO"});

  {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TSelApontamentoProducaoPorFuncionario").Fabrica(nullptr));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
    DigitaNoForm(*Tela, "DBLCFK_Funcionarios", "1", "DBEDDataInicial");
    DriverCaminhoFase::Clica(ControleDoForm(*Tela, "BtnConfirma"));
    EXPECT_EQ(LinhasDaGradeProducao(*Tela, "DBGApontamentos",
                                    {"CODIGO", "CODIGOPRODUTO", "DESCRICAOFASE", "QUANTIDADEPRODUZIDA"}),
              std::vector<std::string>{"7|A|PINTURA|10,000"});
  }

  std::vector<std::string> Pedidos;
  EXPECT_TRUE(ConsultaProducao(Amb.Driver, "TSelConProducaoDosPedidos", nullptr, [&](TCustomForm& F) {
    Pedidos = LinhasDaGradeProducao(F, "GrdPedidos", {"NUMEROPEDIDOVENDA", "NOMEENTIDADE"});
    Ordens = LinhasDaGradeProducao(F, "GrdOrdens", {"CODORDEMPRODUCAO"});
  }));
  EXPECT_EQ(Pedidos, std::vector<std::string>{"45|ANA"});
  EXPECT_EQ(Ordens, std::vector<std::string>{"7"});
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{});
}

}  // namespace
