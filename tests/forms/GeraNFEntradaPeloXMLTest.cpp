// Incoming invoices recorded from suppliers' NF-e files, headless over a test
// server and driven by clicks and keys: the issuer registered from the note,
// the products found by bar code and by the supplier's code, the title of the
// duplicates, the FCI code kept on the product, the file archived by month,
// the same note refused the second time, and Esc with the question.
#include "forms/compras/GeraNFEntradaPeloXML.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibDiasUteis.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/ManLoteProduto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/NotaRecebidaTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;
using DriverEntradaXML = TDriverSemJanela;

std::string LeFixtureEntradaXML(const char* Nome) {
  std::ifstream Arquivo(std::string(PASTA_FONTES) + "/tests/fixtures/compras/" + Nome, std::ios::binary);
  std::ostringstream Texto;
  Texto << Arquivo.rdbuf();
  return Texto.str();
}

std::string TextoFixtureEntradaXML(const char* Nome) { return AssinaNotaRecebidaTeste(LeFixtureEntradaXML(Nome)); }

// Company 1 of CNPJ 11.222.333/0001-81 (the notes' recipient); entry
// operation 50 for suppliers, every nature 10 (1.102); units CX, UN and KG;
// products 1 (code PAR-10, unit CX), 2 (bar code 7891234567895, UN) and 3
// (code CHAPA-3, KG); the received files archived under the test's folder.
class GeraNFEntradaPeloXML : public ::testing::Test {
protected:
  explicit GeraNFEntradaPeloXML(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Pasta = fs::temp_directory_path() /
            ("entradaxml-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(Pasta / "arquivo");
    Sessao.Executa({
        "update EMPRESAS set CNPJ = '11.222.333/0001-81', CPF = null where PK = 1",
        "update or insert into CONFIGURACAOCOMPRAS (PK, FK_EMPRESAS, DIRETORIOARQUIVOSXMLENTRADA) values (1, 1, '" +
            (Pasta / "arquivo").string() + "') matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, TAMANHONUMEROTITULO) values (1, 6)"
        " matching (FK_EMPRESA)",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL)"
        " values (10, 1, '1.102', 'COMPRA', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM, GERAFINANCEIRO) values (50, 50, 'COMPRA', 'E', 1, 1, 1, 'F', 10, 10, 10, 10, 10, 10, 10, 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM)"
        " values (5, 1, 'UN', 'Unidade', 'N')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM)"
        " values (6, 1, 'CX', 'Caixa', 'N')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM)"
        " values (7, 1, 'KG', 'Quilo', 'N')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_UNIDADEESTOQUE)"
        " values (1, 'PAR-10', 'PARAFUSO M10', 'S', 1, 1, 6)",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_UNIDADEESTOQUE)"
        " values (2, 'TIN-18', 'TINTA 18L', 'S', 1, 1, 5)",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_UNIDADEESTOQUE)"
        " values (3, 'CHAPA-3', 'CHAPA 3MM', 'S', 1, 1, 7)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (1, 1, 'PAR-10', 'PARAFUSO M10', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO, CODIGOBARRA)"
        " values (2, 2, 'TIN-18', 'TINTA 18L', 'S', '7891234567895')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (3, 3, 'CHAPA-3', 'CHAPA 3MM', 'S')",
    });
    RecarregaConfiguracaoLoja();
    TabelaFeriados().Close();
  }
  void TearDown() override { fs::remove_all(Pasta); }

  std::string Grava(const std::string& Nome, const std::string& Texto) {
    const std::string Caminho = (Pasta / Nome).string();
    std::ofstream(Caminho, std::ios::binary) << Texto;
    return Caminho;
  }
  static void Digita(TKvDbLookupComboBox& Combo, const std::string& Codigo) {
    DriverEntradaXML::Clica(*Combo.Edit());
    Combo.Edit()->SelectAll();
    DriverEntradaXML::Digita(Codigo);
    DriverEntradaXML::Pressiona(Teclas::VK_TAB);
  }
  // The file typed, operation 50 chosen and confirmed.
  static void Confirma(TGeraNFEntradaPeloXML& F, const std::string& Arquivo) {
    if (!Arquivo.empty()) {
      DriverEntradaXML::Clica(*F.ECArquivoXML);
      F.ECArquivoXML->SelectAll();
      DriverEntradaXML::Digita(Arquivo);
      DriverEntradaXML::Pressiona(Teclas::VK_TAB);
    }
    Digita(*F.DbLCBOpNotaFiscal, "50");
    DriverEntradaXML::Clica(*F.BtnConfirma);
  }
  void Abre(const std::function<void(TGeraNFEntradaPeloXML&)>& Acao, const std::string& Arquivo = "") {
    Janelas.QuandoAbrir([&](TCustomForm& F) { Acao(dynamic_cast<TGeraNFEntradaPeloXML&>(F)); });
    AbreGeraNFEntradaPeloXML(nullptr, Arquivo);
  }
  bool Mostrou(const std::string& Texto, size_t Desde = 0) const {
    const std::vector<std::string> Textos = Roteiro.Textos();
    for (size_t I = Desde; I < Textos.size(); ++I)
      if (Textos[I].find(Texto) != std::string::npos) return true;
    return false;
  }
  std::string Valor(const std::string& Sql) { return Sessao.Valor(Sql); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
};

int PedidoEntregaXML(const TKvClientDataSet& Entrega) {
  return Entrega.Active() && !Entrega.IsEmpty() ? Entrega.FieldByName("FK_PEDIDOCOMPRA").AsInteger() : 0;
}

const char* const ChaveNormalEntradaXML = "35250399888777000166550010000012341000086399";

// The normal-regime supplier's note of three items: the issuer not
// registered, made a supplier with its address and telephone; the products
// by the supplier's code and by bar code; the title of three duplicates,
// the one due on Saturday 10 May expected on Monday the 12th; saved with the
// FCI code on product 1; the file moved into the archive; read again, refused.
TEST_F(GeraNFEntradaPeloXML, NotaDoFornecedorNovoGravadaEArquivada) {
  const std::string Xml = TextoFixtureEntradaXML("nfe-normal.xml");
  const std::string Arquivo = Grava("recebida.xml", Xml);
  Roteiro.Responde("OK");  // "Cliente / Fornecedor não localizado."
  Roteiro.Responde("Não");  // "Deseja realizar a consulta da NF-e ?"
  Abre([&](TGeraNFEntradaPeloXML& F) {
    EXPECT_EQ(F.ECFornecedorXML->Text(), "");
    Confirma(F, Arquivo);
    EXPECT_EQ(F.ECFornecedorXML->Text(), "Metalurgica Forte Ltda");
    EXPECT_EQ(F.ECOperacaoXML->Text(), "Venda de mercadoria");
    ASSERT_TRUE(F.NotaAberta());
    EXPECT_TRUE(Mostrou("Cliente / Fornecedor não localizado."));
    EXPECT_FALSE(Mostrou("Destinatário da NF-e difere"));
    EXPECT_EQ(F.ActiveControl()->Name(), "DbLCBFornecedor");
    EXPECT_FALSE(F.ItemIncompleto());
    EXPECT_TRUE(F.BtnIncluirEntidade->Enabled());
    EXPECT_FALSE(F.BtnConfirma->Enabled());
    DriverEntradaXML::Clica(*F.BtnIncluirEntidade);
    EXPECT_FALSE(F.BtnIncluirEntidade->Enabled());
    EXPECT_TRUE(F.DbLCBHistorico->Edit()->Enabled());
    DriverEntradaXML::Clica(*F.BtnGrava);
    EXPECT_FALSE(F.NotaAberta());
    EXPECT_TRUE(F.BtnConfirma->Enabled());
    DriverEntradaXML::Clica(*F.BtnSair);
  });
  EXPECT_TRUE(Mostrou("Deseja realizar a consulta da NF-e ?"));
  const std::string Pk = Valor("select PK from NOTAFISCALENTRADA where CODIGONOTA = 1234");
  ASSERT_FALSE(Pk.empty());
  const std::string Nota = " from NOTAFISCALENTRADA where PK = " + Pk;
  const std::string Entidade = Valor("select FK_ENTIDADES" + Nota);
  EXPECT_EQ(Valor("select NOME || '|' || NOMEREDUZIDO || '|' || CNPJ || '|' || FORNECEDOR || '|' || CLIENTE || '|' ||"
                  " PESSOAJURIDICA || '|' || SIMPLESNACIONAL || '|' || INSCRICAOESTADUAL from ENTIDADES where PK = " +
                  Entidade),
            "Metalurgica Forte Ltda|Fornecedor|99.888.777/0001-66|S|N|S|N|111222333444");
  EXPECT_EQ(Valor("select ENDERECO || '|' || NUMERO || '|' || COMPLEMENTO || '|' || BAIRRO || '|' || CIDADE || '|' ||"
                  " CEP || '|' || CODIGOMUNICIPIO from ENTIDADESENDERECOS where FK_TIPOENDERECOS = 2 and"
                  " FK_ENTIDADES = " + Entidade),
            "Rua das Industrias|250|Galpao 2|Distrito Industrial|Campinas|13069-000|3509502");
  EXPECT_EQ(Valor("select TELEFONE from ENTIDADESTELEFONE where FK_TIPOTELEFONE = 2 and FK_ENTIDADES = " + Entidade),
            "(19) 3234-5678");
  EXPECT_EQ(Valor("select SERIENOTA || '|' || MODELONOTAFISCAL || '|' || ESPECIE || '|' || CHAVENFE || '|' ||"
                  " FK_TIPOFRETE || '|' || FK_OPNOTAFISCAL || '|' || DATAEMISSAO || '|' || DATALANCAMENTO" + Nota),
            "1|55|NF|3525.0399.8887.7700.0166.5500.1000.0012.3410.0008.6399|9|50|2025-03-10|2025-03-10");
  // The note's totals as it carries them; the FCP-ST base the items' 280.00.
  EXPECT_EQ(Valor("select BASEICMS || '|' || TOTALICMS || '|' || BASEICMSSUBTRIBUT || '|' || VALORICMSSUBTRIBUT ||"
                  " '|' || BASEFCPST || '|' || VALORFCPST || '|' || TOTALIPI || '|' || VALORMERCADORIAS || '|' ||"
                  " VALORTOTAL" + Nota),
            "550.00|99.00|280.00|14.40|280.00|5.60|30.00|550.00|600.00");
  EXPECT_EQ(Valor("select list(I.CODITEM || ' ' || I.FK_GRADEPRODUTO || ' ' || I.FK_UNIDADEMEDIDA || ' ' ||"
                  " I.FK_NATUREZAFISCAL || ' ' || I.QUANTIDADEITEM || ' ' || I.CLASSIFICACAOIPI, '; ')"
                  " from (select * from ITENSNOTAENTRADA where FK_NOTAFISCALENTRADA = " + Pk + " order by CODITEM) I"),
            "1 1 6 10 100.000000 7318.15.00; 2 2 5 10 10.000000 3209.10.10; 3 3 7 10 30.000000 7208.52.00");
  EXPECT_EQ(Valor("select DOCUMENTO || '|' || VALORTOTAL || '|' || QUANTIDADEPARCELAS || '|' || FK_ENTIDADES || '|' ||"
                  " DESCRICAOHISTORICO from TITULOPAGARRECEBER where FK_NOTAFISCALENTRADA = " + Pk),
            "001234|600.00|3|" + Entidade + "|TITULO A PAGAR 1234");
  EXPECT_EQ(Valor("select list(P.DOCUMENTOPARCELA || ' ' || P.DATAVENCIMENTO || ' ' || P.DATAPREVISAO || ' ' ||"
                  " P.VALORPARCELA, '; ') from (select P.* from PARCPAGARRECEBER P join TITULOPAGARRECEBER T on"
                  " T.PK = P.FK_TITULOPAGARRECEBER where T.FK_NOTAFISCALENTRADA = " + Pk +
                  " order by P.NUMERODAPARCELA) P"),
            "001234-1/3 2025-04-09 2025-04-09 200.00; 001234-2/3 2025-04-19 " +
                Valor("select iif(exists(select 1 from FERIADOS where DIAMES = '21/04'), '2025-04-22', '2025-04-21')"
                      " from RDB$DATABASE") +
                " 200.00; 001234-3/3 2025-05-10 2025-05-12 200.00");
  EXPECT_EQ(Valor("select CODIGOFCI || '|' || DATA from PRODUTOSFCI where FK_EMPRESAS = 1 and FK_PRODUTOS = 1"),
            "B01F70AF-10BF-4B1F-848C-65FF57F616FE|2025-03-10");
  EXPECT_FALSE(fs::exists(Arquivo));
  EXPECT_TRUE(fs::exists(Pasta / "arquivo" / "2025-03" / (std::string(ChaveNormalEntradaXML) + "-nfe.xml")));

  // The same note again: refused, nothing more stored.
  const size_t Antes = Roteiro.Textos().size();
  const std::string Outra = Grava("outra.xml", Xml);
  Abre([&](TGeraNFEntradaPeloXML& F) {
    Confirma(F, Outra);
    EXPECT_TRUE(Mostrou("NF-e já cadastrada.", Antes));
    EXPECT_FALSE(F.NotaAberta());
    EXPECT_TRUE(F.BtnConfirma->Enabled());
    DriverEntradaXML::Clica(*F.BtnSair);
  });
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALENTRADA where CODIGONOTA = 1234"), "1");
  EXPECT_EQ(Valor("select count(*) from ENTIDADES where CNPJ = '99.888.777/0001-66'"), "1");
}

// The company in MG, the unknown issuer in SP: while no supplier is chosen
// the items take the operation's local nature (1.102); the supplier
// registered from the note with its address in SP, every item's nature is
// derived again as interstate (2.102) and the invoice saved with it.
TEST_F(GeraNFEntradaPeloXML, FornecedorIncluidoRefazNaturezas) {
  Sessao.Executa({"update EMPRESAS set FK_ESTADOS = (select first 1 PK from ESTADOS where SIGLAESTADOS = 'MG')"
                  " where PK = 1",
                  "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL)"
                  " values (11, 1, '2.102', 'COMPRA DE OUTRO ESTADO', 'S')",
                  "update OPNOTAFISCAL set FK_NATUREZAINTERESTADUAL = 11, FK_NATUREZAINTERESTADUALSTRIB = 11"
                  " where PK = 50"});
  const std::string Arquivo = Grava("recebida.xml", TextoFixtureEntradaXML("nfe-normal.xml"));
  Roteiro.Responde("OK");
  Roteiro.Responde("Não");
  const auto Naturezas = [](TKvClientDataSet& I) {
    std::string Lista;
    for (I.First(); !I.Eof(); I.Next()) Lista += std::to_string(I.FieldByName("FK_NATUREZAFISCAL").AsInteger()) + " ";
    I.First();
    return Lista;
  };
  Abre([&](TGeraNFEntradaPeloXML& F) {
    Confirma(F, Arquivo);
    ASSERT_TRUE(F.NotaAberta());
    EXPECT_EQ(Naturezas(F.cdsItensNotaFiscalEntrada), "10 10 10 ");
    DriverEntradaXML::Clica(*F.BtnIncluirEntidade);
    EXPECT_EQ(Naturezas(F.cdsItensNotaFiscalEntrada), "11 11 11 ");
    EXPECT_EQ(F.DBLCBNatureza->LeText(), "2.102");
    DriverEntradaXML::Clica(*F.BtnGrava);
    EXPECT_FALSE(F.NotaAberta());
    DriverEntradaXML::Clica(*F.BtnSair);
  });
  const std::string Entidade = Valor("select FK_ENTIDADES from NOTAFISCALENTRADA where CODIGONOTA = 1234");
  EXPECT_EQ(Valor("select S.SIGLAESTADOS from ENTIDADESENDERECOS E join ESTADOS S on S.PK = E.FK_ESTADOS"
                  " where E.FK_TIPOENDERECOS = 2 and E.FK_ENTIDADES = " + Entidade),
            "SP");
  EXPECT_EQ(Valor("select list(distinct FK_NATUREZAFISCAL) from ITENSNOTAENTRADA"), "11");
}

// Opened with a path (as the distribution query does): the preview shown,
// Esc on the open invoice asks, "Não" keeps it and "Sim" drops it; Esc on
// the selection closes the dialog, the file left where it was.
TEST_F(GeraNFEntradaPeloXML, AbertoComArquivoEscPerguntaAntesDeCancelar) {
  const std::string Arquivo = Grava("recebida.xml", TextoFixtureEntradaXML("nfe-normal.xml"));
  Roteiro.Responde("OK");  // "Cliente / Fornecedor não localizado."
  Roteiro.Responde("Não");
  Roteiro.Responde("Sim");
  Abre(
      [&](TGeraNFEntradaPeloXML& F) {
        EXPECT_TRUE(F.AbertoComArquivo);
        EXPECT_EQ(F.ECFornecedorXML->Text(), "Metalurgica Forte Ltda");
        Confirma(F, "");
        ASSERT_TRUE(F.NotaAberta());
        DriverEntradaXML::Pressiona(Teclas::VK_ESCAPE);
        EXPECT_TRUE(F.NotaAberta());
        DriverEntradaXML::Pressiona(Teclas::VK_ESCAPE);
        EXPECT_FALSE(F.NotaAberta());
        EXPECT_EQ(F.ActiveControl(), F.ECArquivoXML);
        DriverEntradaXML::Pressiona(Teclas::VK_ESCAPE);
      },
      Arquivo);
  const std::vector<std::string> Textos = Roteiro.Textos();
  EXPECT_EQ(std::count(Textos.begin(), Textos.end(), "Deseja cancelar operação ?"), 2);
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALENTRADA"), "0");
  EXPECT_TRUE(fs::exists(Arquivo));
}

// A note without duplicates, opened with its path, of a supplier already
// registered in the company's state: no title and the history disabled; the item without a
// product struck out and refused by "Grava" until one is chosen by keys;
// saved, the dialog closes without offering the NF-e query.
TEST_F(GeraNFEntradaPeloXML, SemCobrancaAbertoComArquivoFechaAoGravar) {
  Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES)"
                  " values (40, 40, 'LUVAS LTDA', '33.222.111/0001-77', 'S', 1, 1)",
                  // In the company's state: the natures of prefix 1 offered.
                  "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS)"
                  " select 400, 40, 2, FK_ESTADOS from EMPRESAS where PK = 1",
                  "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM)"
                  " values (8, 1, 'PR', 'Par', 'N')"});
  const std::string Arquivo = Grava("luvas.xml", TextoFixtureEntradaXML("nfe-sem-cobranca.xml"));
  Abre(
      [&](TGeraNFEntradaPeloXML& F) {
        Confirma(F, "");
        ASSERT_TRUE(F.NotaAberta());
        EXPECT_FALSE(Mostrou("Cliente / Fornecedor não localizado."));
        EXPECT_EQ(F.ActiveControl()->Name(), "DBEDLancamento");
        EXPECT_FALSE(F.BtnIncluirEntidade->Enabled());
        EXPECT_FALSE(F.DbLCBHistorico->Edit()->Enabled());
        EXPECT_TRUE(F.ItemIncompleto());
        const size_t Antes = Roteiro.Textos().size();
        DriverEntradaXML::Clica(*F.BtnGrava);
        EXPECT_TRUE(Mostrou("Produto não determinado.", Antes));
        ASSERT_TRUE(F.NotaAberta());
        DriverEntradaXML::Clica(*DriverEntradaXML::Procura<TControl>(F, "BtnAlteraItensNota"));
        Digita(*F.DbLCBCodProduto, "CHAPA-3");
        DriverEntradaXML::Clica(*DriverEntradaXML::Procura<TControl>(F, "BtnGravaItensNota"));
        EXPECT_FALSE(F.ItemIncompleto());
        DriverEntradaXML::Clica(*F.BtnGrava);
      },
      Arquivo);
  EXPECT_FALSE(Mostrou("Deseja realizar a consulta da NF-e ?"));
  const std::string Pk = Valor("select PK from NOTAFISCALENTRADA where CODIGONOTA = 501");
  ASSERT_FALSE(Pk.empty());
  EXPECT_EQ(Valor("select FK_ENTIDADES from NOTAFISCALENTRADA where PK = " + Pk), "40");
  EXPECT_EQ(Valor("select FK_GRADEPRODUTO || '|' || CODIGOPRODUTO || '|' || FK_UNIDADEMEDIDA || '|' ||"
                  " FK_NATUREZAFISCAL from ITENSNOTAENTRADA where FK_NOTAFISCALENTRADA = " + Pk),
            "3|CHAPA-3|8|10");
  // The note's item has no IPI group: not taxed ("03").
  EXPECT_EQ(Valor("select S.CODIGO from ITENSNOTAENTRADA I join SITUACAOTRIBUTARIAIPI S"
                  " on S.PK = I.FK_SITUACAOTRIBUTARIAIPI where I.FK_NOTAFISCALENTRADA = " + Pk),
            "3");
  EXPECT_EQ(Valor("select count(*) from TITULOPAGARRECEBER where FK_NOTAFISCALENTRADA = " + Pk), "0");
}

// The item checks of "Grava" in their order on the one item of the note
// without duplicates (each case adding to the one before): the product
// before the unit, the nature before both; nothing stored while one fails.
TEST_F(GeraNFEntradaPeloXML, ConferenciaDosItensNaOrdem) {
  const struct {
    std::vector<std::string> Cadastros;
    const char* Mensagem;
  } Casos[] = {
      // Neither product nor unit.
      {{}, "Produto não determinado."},
      {{"update GRADEPRODUTO set CODIGOPRODUTO = 'LUVA-G' where PK = 3"}, "Unidade de Medida não determinada."},
      // Nor a nature for the operation.
      {{"update OPNOTAFISCAL set FK_NATUREZALOCAL = null, FK_NATUREZAESTADUALSTRIB = null,"
        " FK_NATUREZAINTERESTADUAL = null, FK_NATUREZAINTERESTADUALSTRIB = null, FK_NATUREZACONSUMIDOR = null,"
        " FK_NATUREZAINTERNACIONAL = null, FK_NATUREZAZFM = null where PK = 50"},
       "Natureza Fiscal não determinada."},
  };
  Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES)"
                  " values (40, 40, 'LUVAS LTDA', '33.222.111/0001-77', 'S', 1, 1)",
                  "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS)"
                  " select 400, 40, 2, FK_ESTADOS from EMPRESAS where PK = 1"});
  const std::string Arquivo = Grava("luvas.xml", TextoFixtureEntradaXML("nfe-sem-cobranca.xml"));
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    if (!C.Cadastros.empty()) Sessao.Executa(C.Cadastros);
    const size_t Antes = Roteiro.Textos().size();
    Abre([&](TGeraNFEntradaPeloXML& F) {
      Confirma(F, Arquivo);
      ASSERT_TRUE(F.NotaAberta());
      EXPECT_TRUE(F.ItemIncompleto());
      DriverEntradaXML::Clica(*F.BtnGrava);
      const std::vector<std::string> Textos = Roteiro.Textos();
      ASSERT_EQ(Textos.size(), Antes + 1);
      EXPECT_EQ(Textos.back(), C.Mensagem);
      EXPECT_TRUE(F.NotaAberta());
      Roteiro.Responde("Sim");
      DriverEntradaXML::Pressiona(Teclas::VK_ESCAPE);
      DriverEntradaXML::Clica(*F.BtnSair);
    });
  }
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALENTRADA"), "0");
}

// The recipient another company's: "Não" stops at the selection, "Sim"
// builds the invoice. Another file of the same issuer, number and series
// (another key) is refused as already entered.
TEST_F(GeraNFEntradaPeloXML, DestinatarioEOutroArquivoDoMesmoNumero) {
  std::string Xml = LeFixtureEntradaXML("nfe-normal.xml");
  const std::string Destino = "<dest><CNPJ>11222333000181</CNPJ>";
  Xml.replace(Xml.find(Destino), Destino.size(), "<dest><CNPJ>44555666000199</CNPJ>");
  const std::string Arquivo = Grava("outra-empresa.xml", AssinaNotaRecebidaTeste(Xml));
  for (const char* Resposta : {"Não", "Sim"}) {
    SCOPED_TRACE(Resposta);
    const size_t Antes = Roteiro.Textos().size();
    Roteiro.Responde(Resposta);
    Roteiro.Responde("OK");
    Abre([&](TGeraNFEntradaPeloXML& F) {
      Confirma(F, Arquivo);
      EXPECT_TRUE(Mostrou("Destinatário da NF-e difere da Empresa selecionada.\rDeseja importar o arquivo XML"
                          " assim mesmo ?",
                          Antes));
      EXPECT_EQ(F.NotaAberta(), std::string(Resposta) == "Sim");
      if (F.NotaAberta()) {
        Roteiro.Responde("Sim");
        DriverEntradaXML::Pressiona(Teclas::VK_ESCAPE);
      }
      DriverEntradaXML::Clica(*F.BtnSair);
    });
  }
  Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES)"
                  " values (41, 41, 'METALURGICA FORTE', '99.888.777/0001-66', 'S', 1, 1)",
                  "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, SERIENOTA, CHAVENFE)"
                  " values (900, 1, 41, 1234, '1', '3525.0399.8887.7700.0166.5500.1000.0012.3410.0000.0001')"});
  const size_t Antes = Roteiro.Textos().size();
  const std::string Mesma = Grava("mesmo-numero.xml", TextoFixtureEntradaXML("nfe-normal.xml"));
  Abre([&](TGeraNFEntradaPeloXML& F) {
    Confirma(F, Mesma);
    EXPECT_TRUE(Mostrou("NF-e já cadastrada.", Antes));
    EXPECT_FALSE(F.NotaAberta());
    DriverEntradaXML::Clica(*F.BtnSair);
  });
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALENTRADA"), "1");
}

// Product 1 controlling lots under a nature posting stock: "Grava" refuses
// the item without its lot; "Lote de Produtos" on the item being changed
// takes lot L-77 for the 100 boxes, and the invoice is saved with it.
TEST_F(GeraNFEntradaPeloXML, LoteDoItemAntesDeGravar) {
  Sessao.Executa({"insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 1, 'GERAL', 1)",
                  "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS,"
                  " FK_ESTOQUELCTO1, PRIMEIROLANCAMENTO) values (1, 1, 'ENTRADA', 1, 1, 'E')",
                  "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 1 where PK = 10",
                  // The code of the prefix the supplier (in SP) and the company's state offer.
                  "update NATUREZAFISCAL set CODIGONATUREZA = iif((select FK_ESTADOS from EMPRESAS where PK = 1) ="
                  " (select first 1 PK from ESTADOS where SIGLAESTADOS = 'SP'), '1.102', '2.102') where PK = 10",
                  "update PRODUTOS set CONTROLAESTOQUE = 'S', CONTROLALOTEPRODUTO = 'S' where PK = 1",
                  "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (1, 1, 1, 'L-77')"});
  const std::string Arquivo = Grava("recebida.xml", TextoFixtureEntradaXML("nfe-normal.xml"));
  Roteiro.Responde("OK");   // "Cliente / Fornecedor não localizado."
  Roteiro.Responde("OK");   // the lots refused
  Roteiro.Responde("Não");  // "Deseja realizar a consulta da NF-e ?"
  Abre([&](TGeraNFEntradaPeloXML& F) {
    Confirma(F, Arquivo);
    ASSERT_TRUE(F.NotaAberta());
    DriverEntradaXML::Clica(*F.BtnIncluirEntidade);
    const size_t Antes = Roteiro.Textos().size();
    DriverEntradaXML::Clica(*F.BtnGrava);
    EXPECT_TRUE(Mostrou("Quantidade dos Lotes diferente da Quantidade do Item.", Antes));
    ASSERT_TRUE(F.NotaAberta());
    EXPECT_EQ(F.cdsItensNotaFiscalEntrada.FieldByName("CODITEM").AsInteger(), 1);
    EXPECT_TRUE(F.BtnLotes->Enabled());
    EXPECT_FALSE(F.BtnNumeroSerie->Enabled());
    DriverEntradaXML::Clica(*DriverEntradaXML::Procura<TControl>(F, "BtnAlteraItensNota"));
    Janelas.QuandoAbrir([](TCustomForm& Form) {
      auto& L = dynamic_cast<TManLoteProduto&>(Form);
      DriverEntradaXML::Procura<TControl>(L, "BtnInclue")->Click();
      L.DBLCLoteProduto->AtribuiTextoELocaliza("L-77");
      L.DBLCLoteProduto->OnExit(L.DBLCLoteProduto);
      DriverEntradaXML::Clica(*L.DBEQuantidade);
      DriverEntradaXML::Pressiona(Teclas::VK_END);
      for (int I = 0; I < 12; ++I) DriverEntradaXML::Pressiona(Teclas::VK_BACK);
      DriverEntradaXML::Digita("100");
      DriverEntradaXML::Pressiona(Teclas::VK_TAB);
      DriverEntradaXML::Procura<TControl>(L, "BtnGravaItem")->Click();
      L.BtnConfirma->Click();
    });
    DriverEntradaXML::Clica(*F.BtnLotes);
    DriverEntradaXML::Clica(*DriverEntradaXML::Procura<TControl>(F, "BtnGravaItensNota"));
    DriverEntradaXML::Clica(*F.BtnGrava);
    EXPECT_FALSE(F.NotaAberta());
    DriverEntradaXML::Clica(*F.BtnSair);
  });
  EXPECT_EQ(Valor("select M.FK_LOTEPRODUTO || '|' || M.QUANTIDADE || '|' || M.ENTRADASAIDA from MOVTOLOTEPRODUTO M"
                  " join ITENSNOTAENTRADA I on I.PK = M.FK_ITENSNOTAENTRADA where I.CODITEM = 1"),
            "1|100.000000|E");
}

// Product 3 controlling lots under a nature posting stock: its item takes
// the note's lot L-77 of 30 kg; the company's lot of that number when it has
// one, else a new lot with the note's dates, saved with the invoice.
class GeraNFEntradaPeloXMLLotes : public GeraNFEntradaPeloXML {
protected:
  void GravaNotaComLote() {
    Sessao.Executa({"insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 1, 'GERAL', 1)",
                    "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS,"
                    " FK_ESTOQUELCTO1, PRIMEIROLANCAMENTO) values (1, 1, 'ENTRADA', 1, 1, 'E')",
                    "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 1 where PK = 10",
                    "update PRODUTOS set CONTROLAESTOQUE = 'S', CONTROLALOTEPRODUTO = 'S' where PK = 3"});
    const std::string Arquivo = Grava("recebida.xml", TextoFixtureEntradaXML("nfe-normal.xml"));
    Roteiro.Responde("OK");
    Roteiro.Responde("Não");
    Abre([&](TGeraNFEntradaPeloXML& F) {
      Confirma(F, Arquivo);
      ASSERT_TRUE(F.NotaAberta());
      DriverEntradaXML::Clica(*F.BtnIncluirEntidade);
      F.cdsItensNotaFiscalEntrada.Last();
      EXPECT_TRUE(F.BtnLotes->Enabled());
      EXPECT_EQ(F.cdsMovtoLoteProduto.RecordCount(), 1);
      DriverEntradaXML::Clica(*F.BtnGrava);
      EXPECT_FALSE(F.NotaAberta());
      DriverEntradaXML::Clica(*F.BtnSair);
    });
  }
  std::string MovimentoDoLote() {
    return Valor("select M.FK_LOTEPRODUTO || '|' || M.QUANTIDADE || '|' || M.ENTRADASAIDA || '|' || M.FK_ESTOQUE"
                 " from MOVTOLOTEPRODUTO M join ITENSNOTAENTRADA I on I.PK = M.FK_ITENSNOTAENTRADA"
                 " where I.CODITEM = 3");
  }
};

TEST_F(GeraNFEntradaPeloXMLLotes, LoteDaEmpresaPeloNumero) {
  Sessao.Executa({"insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (70, 1, 3, 'L-77')",
                  // Another variant's lot of the same number is not taken.
                  "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (71, 1, 1, 'L-77')"});
  GravaNotaComLote();
  EXPECT_EQ(MovimentoDoLote(), "70|30.000000|E|1");
  EXPECT_EQ(Valor("select count(*) from LOTEPRODUTO"), "2");
}

TEST_F(GeraNFEntradaPeloXMLLotes, LoteNovoComAsDatasDaNota) {
  GravaNotaComLote();
  const std::string Lote = Valor("select PK from LOTEPRODUTO where NUMERO = 'L-77'");
  ASSERT_FALSE(Lote.empty());
  EXPECT_EQ(Valor("select FK_EMPRESAS || '|' || FK_GRADEPRODUTO || '|' || FABRICACAO || '|' || VALIDADE"
                  " from LOTEPRODUTO where PK = " + Lote),
            "1|3|2025-01-10|2027-01-10");
  EXPECT_EQ(MovimentoDoLote(), Lote + "|30.000000|E|1");
}

// Another product typed on the item takes its lots away; the new lot no
// item moves any more is not registered.
TEST_F(GeraNFEntradaPeloXMLLotes, OutroProdutoLevaOsLotes) {
  Sessao.Executa({"insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 1, 'GERAL', 1)",
                  "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS,"
                  " FK_ESTOQUELCTO1, PRIMEIROLANCAMENTO) values (1, 1, 'ENTRADA', 1, 1, 'E')",
                  "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 1, CODIGONATUREZA = iif((select FK_ESTADOS from"
                  " EMPRESAS where PK = 1) = (select first 1 PK from ESTADOS where SIGLAESTADOS = 'SP'), '1.102',"
                  " '2.102') where PK = 10",
                  "update PRODUTOS set CONTROLAESTOQUE = 'S', CONTROLALOTEPRODUTO = 'S' where PK = 3"});
  const std::string Arquivo = Grava("recebida.xml", TextoFixtureEntradaXML("nfe-normal.xml"));
  Roteiro.Responde("OK");
  Roteiro.Responde("Não");
  Abre([&](TGeraNFEntradaPeloXML& F) {
    Confirma(F, Arquivo);
    ASSERT_TRUE(F.NotaAberta());
    DriverEntradaXML::Clica(*F.BtnIncluirEntidade);
    F.PCNFe->SetActivePage(DriverEntradaXML::Procura<TTabSheet>(F, "TSItensNota"));
    F.cdsItensNotaFiscalEntrada.Last();
    ASSERT_EQ(F.cdsMovtoLoteProduto.RecordCount(), 1);
    DriverEntradaXML::Clica(*DriverEntradaXML::Procura<TControl>(F, "BtnAlteraItensNota"));
    Digita(*F.DbLCBCodProduto, "PAR-10");
    EXPECT_EQ(F.cdsItensNotaFiscalEntrada.FieldByName("FK_GRADEPRODUTO").AsInteger(), 1);
    EXPECT_TRUE(F.cdsMovtoLoteProduto.IsEmpty());
    DriverEntradaXML::Clica(*DriverEntradaXML::Procura<TControl>(F, "BtnGravaItensNota"));
    DriverEntradaXML::Clica(*F.BtnGrava);
    EXPECT_FALSE(F.NotaAberta());
    DriverEntradaXML::Clica(*F.BtnSair);
  });
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALENTRADA"), "1");
  EXPECT_EQ(Valor("select count(*) from MOVTOLOTEPRODUTO"), "0");
  EXPECT_EQ(Valor("select count(*) from LOTEPRODUTO"), "0");
}

// The company in MG: the item's lot first takes the local nature's stock 1;
// the supplier registered in SP, the interstate nature enters stock 2, and
// the lot follows it.
TEST_F(GeraNFEntradaPeloXMLLotes, LoteSegueOEstoqueDaNatureza) {
  Sessao.Executa({"update EMPRESAS set FK_ESTADOS = (select first 1 PK from ESTADOS where SIGLAESTADOS = 'MG')"
                  " where PK = 1",
                  "insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 1, 'GERAL', 1)",
                  "insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
                  "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS,"
                  " FK_ESTOQUELCTO1, PRIMEIROLANCAMENTO) values (1, 1, 'ENTRADA', 1, 1, 'E')",
                  "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS,"
                  " FK_ESTOQUELCTO1, PRIMEIROLANCAMENTO) values (2, 2, 'ENTRADA FILIAL', 1, 2, 'E')",
                  "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 1 where PK = 10",
                  "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL,"
                  " FK_OPFISICAESTOQUE) values (11, 1, '2.102', 'COMPRA DE OUTRO ESTADO', 'S', 2)",
                  "update OPNOTAFISCAL set FK_NATUREZAINTERESTADUAL = 11, FK_NATUREZAINTERESTADUALSTRIB = 11"
                  " where PK = 50",
                  "update PRODUTOS set CONTROLAESTOQUE = 'S', CONTROLALOTEPRODUTO = 'S' where PK = 3"});
  const std::string Arquivo = Grava("recebida.xml", TextoFixtureEntradaXML("nfe-normal.xml"));
  Roteiro.Responde("OK");
  Roteiro.Responde("Não");
  Abre([&](TGeraNFEntradaPeloXML& F) {
    Confirma(F, Arquivo);
    ASSERT_TRUE(F.NotaAberta());
    F.cdsItensNotaFiscalEntrada.Last();
    ASSERT_EQ(F.cdsMovtoLoteProduto.RecordCount(), 1);
    EXPECT_EQ(F.cdsMovtoLoteProduto.FieldByName("FK_ESTOQUE").AsInteger(), 1);
    DriverEntradaXML::Clica(*F.BtnIncluirEntidade);
    F.cdsItensNotaFiscalEntrada.Last();
    EXPECT_EQ(F.cdsItensNotaFiscalEntrada.FieldByName("FK_NATUREZAFISCAL").AsInteger(), 11);
    EXPECT_EQ(F.cdsMovtoLoteProduto.FieldByName("FK_ESTOQUE").AsInteger(), 2);
    DriverEntradaXML::Clica(*F.BtnGrava);
    EXPECT_FALSE(F.NotaAberta());
    DriverEntradaXML::Clica(*F.BtnSair);
  });
  EXPECT_EQ(MovimentoDoLote().substr(MovimentoDoLote().find('|')), "|30.000000|E|2");
}

// "Produto" on the item without product (only there): the registration
// opened with the supplier's code, the description, the unit, the cost
// 150.00 / 20 pairs and the supplier; the grid item it answers taken with its
// stock unit and nature, and the item saved.
TEST_F(GeraNFEntradaPeloXML, ProdutoCadastradoDoItem) {
  Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES)"
                  " values (40, 40, 'LUVAS LTDA', '33.222.111/0001-77', 'S', 1, 1)",
                  "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS)"
                  " select 400, 40, 2, FK_ESTADOS from EMPRESAS where PK = 1",
                  "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM)"
                  " values (8, 1, 'PR', 'Par', 'N')"});
  const std::string Arquivo = Grava("luvas.xml", TextoFixtureEntradaXML("nfe-sem-cobranca.xml"));
  std::vector<std::pair<std::string, std::vector<TValorRotina>>> Chamadas;
  Abre([&](TGeraNFEntradaPeloXML& F) {
    Confirma(F, Arquivo);
    ASSERT_TRUE(F.NotaAberta());
    EXPECT_TRUE(F.BtnInclueProduto->Enabled());
    F.PCNFe->SetActivePage(DriverEntradaXML::Procura<TTabSheet>(F, "TSItensNota"));
    DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
      Chamadas.emplace_back(Rotina, Valores);
      return 3;
    });
    DriverEntradaXML::Clica(*F.BtnInclueProduto);
    DefineAberturaRotinas(AbreRotinaPorNome);
    TKvClientDataSet& I = F.cdsItensNotaFiscalEntrada;
    EXPECT_EQ(I.FieldByName("FK_GRADEPRODUTO").AsInteger(), 3);
    EXPECT_EQ(I.FieldByName("CODIGOPRODUTO").AsString(), "CHAPA-3");
    EXPECT_EQ(I.FieldByName("FK_UNIDADEMEDIDA").AsInteger(), 7);
    EXPECT_EQ(I.FieldByName("FK_NATUREZAFISCAL").AsInteger(), 10);
    EXPECT_FALSE(I.EmEdicao());
    EXPECT_FALSE(F.ItemIncompleto());
    EXPECT_FALSE(F.BtnInclueProduto->Enabled());
    Roteiro.Responde("Sim");
    DriverEntradaXML::Pressiona(Teclas::VK_ESCAPE);
    DriverEntradaXML::Clica(*F.BtnSair);
  });
  ASSERT_EQ(Chamadas.size(), 1u);
  const auto& [Rotina, Valores] = Chamadas.front();
  EXPECT_EQ(Rotina, "CadastraProdutoDoItemXML");
  ASSERT_EQ(Valores.size(), 10u);
  EXPECT_EQ(Valores[0], TValorRotina("LUVA-G"));
  EXPECT_EQ(Valores[1], TValorRotina("LUVA DE RASPA"));
  EXPECT_EQ(Valores[2], TValorRotina(""));
  EXPECT_EQ(Valores[3], TValorRotina(8));
  EXPECT_EQ(Valores[4], TValorRotina("4203.29.00"));
  // The unit cost at the six places of the product's cost.
  EXPECT_EQ(Valores[8], TValorRotina("7.500000"));
  EXPECT_EQ(Valores[9], TValorRotina(40));
}

// Purchase order 12 of the company, open: the note's items naming its items
// 3 and 1 deliver their quantities to them and take their products; the
// order, named by both, is listed once and becomes partly invoiced (6)
// with the save, its item 2 not received.
TEST_F(GeraNFEntradaPeloXML, ItensDoPedidoEntreguesESituacaoDoPedido) {
  Sessao.Executa({"insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (1, 1, 12, 1)",
                  "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
                  " values (11, 1, 1, 2, 10)",
                  "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
                  " values (12, 1, 2, 3, 30)",
                  "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
                  " values (13, 1, 3, 1, 200)"});
  const std::string Arquivo = Grava("recebida.xml", TextoFixtureEntradaXML("nfe-normal.xml"));
  Roteiro.Responde("OK");
  Roteiro.Responde("Não");
  Abre([&](TGeraNFEntradaPeloXML& F) {
    Confirma(F, Arquivo);
    ASSERT_TRUE(F.NotaAberta());
    DriverEntradaXML::Clica(*F.BtnIncluirEntidade);
    DriverEntradaXML::Clica(*F.BtnGrava);
    EXPECT_FALSE(F.NotaAberta());
    DriverEntradaXML::Clica(*F.BtnSair);
  });
  EXPECT_EQ(Valor("select list(I.CODITEM || ' ' || I.FK_GRADEPRODUTO || ' ' || coalesce(E.FK_ITENSPEDIDOCOMPRA, 0) ||"
                  " ' ' || coalesce(E.QUANTIDADEENTREGUE, 0), '; ') from (select I.CODITEM, I.FK_GRADEPRODUTO, I.PK"
                  " from ITENSNOTAENTRADA I order by I.CODITEM) I left join ENTREGAPEDCOMPRAREALIZADO E"
                  " on E.FK_ITENSNOTAENTRADA = I.PK"),
            "1 1 13 100.000000; 2 2 11 10.000000; 3 3 0 0.000000");
  EXPECT_EQ(Valor("select FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = 1"), "6");
}

// The note naming no order: order 12 typed on its first item with item 1,
// which shows its 100 boxes and production order 5; saved, "Sim" to the
// question gives item 2 the order's item 2 and its quantity, item 3 (which
// the order lacks) none; the order partly invoiced (6) with the save.
TEST_F(GeraNFEntradaPeloXML, PedidoDigitadoNoItemLancadoParaTodos) {
  Sessao.Executa({// The code of the prefix the supplier (in SP) and the company's state offer.
                  "update NATUREZAFISCAL set CODIGONATUREZA = iif((select FK_ESTADOS from EMPRESAS where PK = 1) ="
                  " (select first 1 PK from ESTADOS where SIGLAESTADOS = 'SP'), '1.102', '2.102') where PK = 10",
                  "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE)"
                  " values (50, 1, 5, 1, 100)",
                  "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (1, 1, 12, 1)",
                  "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE,"
                  " FK_UNIDADEMEDIDA, FK_ORDEMPRODUCAO) values (11, 1, 1, 1, 100, 6, 50)",
                  "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
                  " values (12, 1, 2, 2, 20)"});
  std::string Xml = LeFixtureEntradaXML("nfe-normal.xml");
  for (const char* Pedido : {"<xPed>12</xPed><nItemPed>3</nItemPed>", "<xPed>12</xPed><nItemPed>1</nItemPed>"})
    Xml.erase(Xml.find(Pedido), std::string(Pedido).size());
  const std::string Arquivo = Grava("recebida.xml", AssinaNotaRecebidaTeste(Xml));
  Roteiro.Responde("OK");
  Roteiro.Responde("Sim");  // the order for every item
  Roteiro.Responde("Não");
  Abre([&](TGeraNFEntradaPeloXML& F) {
    Confirma(F, Arquivo);
    ASSERT_TRUE(F.NotaAberta());
    DriverEntradaXML::Clica(*F.BtnIncluirEntidade);
    F.PCNFe->SetActivePage(DriverEntradaXML::Procura<TTabSheet>(F, "TSItensNota"));
    EXPECT_EQ(F.DbLCBPedidoCompra->LeText(), "");
    DriverEntradaXML::Clica(*DriverEntradaXML::Procura<TControl>(F, "BtnAlteraItensNota"));
    EXPECT_FALSE(F.DBLCBItemPedidoCompra->Edit()->Enabled());
    Digita(*F.DbLCBPedidoCompra, "12");
    EXPECT_TRUE(F.DBLCBItemPedidoCompra->Edit()->Enabled());
    Digita(*F.DBLCBItemPedidoCompra, "1");
    EXPECT_EQ(F.EDQuantidadePedido->Text(), "100,000 CX");
    EXPECT_EQ(F.DbLCBOrdemProducao->LeText(), "5");
    // The registers open on the current keys: the order's and production order's answers not taken.
    std::vector<std::string> Chamadas;
    DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
      std::string Texto = Rotina;
      for (const TValorRotina& Valor : V) Texto += " " + std::to_string(std::get<int>(Valor));
      Chamadas.push_back(Texto);
      return 99;
    });
    for (TKvDbLookupComboBox* L : {F.DbLCBPedidoCompra, F.DbLCBOrdemProducao, F.DbLCBCodProduto})
      L->ClickBtnAdicional();
    DefineAberturaRotinas(AbreRotinaPorNome);
    EXPECT_EQ(Chamadas, (std::vector<std::string>{"AbreCadPedidoCompra 1", "AbreCadOrdemProducao 50",
                                                  "AbreCadProdutos 1 1"}));
    EXPECT_EQ(F.cdsEntregaPedido.FieldByName("FK_PEDIDOCOMPRA").AsInteger(), 1);
    EXPECT_EQ(F.cdsItensNotaFiscalEntrada.FieldByName("FK_ORDEMPRODUCAO").AsInteger(), 50);
    const size_t Antes = Roteiro.Textos().size();
    DriverEntradaXML::Clica(*DriverEntradaXML::Procura<TControl>(F, "BtnGravaItensNota"));
    EXPECT_TRUE(Mostrou("Deseja lançar o Pedido de Compra 12 para todos os ítens da Nota Fiscal ?", Antes));
    EXPECT_EQ(F.cdsItensNotaFiscalEntrada.FieldByName("CODITEM").AsInteger(), 1);
    DriverEntradaXML::Clica(*F.BtnGrava);
    EXPECT_FALSE(F.NotaAberta());
    DriverEntradaXML::Clica(*F.BtnSair);
  });
  EXPECT_EQ(Valor("select list(I.CODITEM || ' ' || coalesce(I.FK_ORDEMPRODUCAO, 0) || ' ' ||"
                  " coalesce(E.FK_ITENSPEDIDOCOMPRA, 0) || ' ' || coalesce(E.QUANTIDADEENTREGUE, 0), '; ')"
                  " from (select I.CODITEM, I.FK_ORDEMPRODUCAO, I.PK from ITENSNOTAENTRADA I order by I.CODITEM) I"
                  " left join ENTREGAPEDCOMPRAREALIZADO E on E.FK_ITENSNOTAENTRADA = I.PK"),
            "1 50 11 100.000000; 2 0 12 10.000000; 3 0 0 0.000000");
  EXPECT_EQ(Valor("select FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = 1"), "6");
}

// The item without a product: an order typed and cancelled leaves nothing;
// closed order 14 refused; item 1 of order 12 gives it the order item's
// product and its 20 pairs; another order drops that order item, no order
// drops the delivery when the item is saved; typed again and saved, "Não"
// to the question, the invoice saved with that delivery.
TEST_F(GeraNFEntradaPeloXML, ItemDoPedidoDaProdutoAoItemSemProduto) {
  Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES)"
                  " values (40, 40, 'LUVAS LTDA', '33.222.111/0001-77', 'S', 1, 1)",
                  "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS)"
                  " select 400, 40, 2, FK_ESTADOS from EMPRESAS where PK = 1",
                  "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM)"
                  " values (8, 1, 'PR', 'Par', 'N')",
                  "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (1, 1, 12, 1)",
                  "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (2, 1, 13, 1)",
                  "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (3, 1, 14, 5)",
                  "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
                  " values (11, 1, 1, 3, 20)",
                  "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
                  " values (21, 2, 1, 1, 5)"});
  const std::string Arquivo = Grava("luvas.xml", TextoFixtureEntradaXML("nfe-sem-cobranca.xml"));
  Roteiro.Responde("Não");  // the order for every item
  Abre(
      [&](TGeraNFEntradaPeloXML& F) {
        Confirma(F, "");
        ASSERT_TRUE(F.NotaAberta());
        TKvClientDataSet& I = F.cdsItensNotaFiscalEntrada;
        TKvClientDataSet& E = F.cdsEntregaPedido;
        EXPECT_EQ(I.FieldByName("FK_GRADEPRODUTO").AsInteger(), 0);
        F.PCNFe->SetActivePage(DriverEntradaXML::Procura<TTabSheet>(F, "TSItensNota"));
        const auto Altera = [&] {
          DriverEntradaXML::Clica(*DriverEntradaXML::Procura<TControl>(F, "BtnAlteraItensNota"));
        };
        const auto GravaItem = [&] {
          DriverEntradaXML::Clica(*DriverEntradaXML::Procura<TControl>(F, "BtnGravaItensNota"));
        };
        // Cancelled, the item is as it was.
        Altera();
        Digita(*F.DbLCBPedidoCompra, "12");
        Digita(*F.DBLCBItemPedidoCompra, "1");
        DriverEntradaXML::Clica(*DriverEntradaXML::Procura<TControl>(F, "BtnCancelaItensNota"));
        EXPECT_EQ(I.FieldByName("FK_GRADEPRODUTO").AsInteger(), 0);
        EXPECT_TRUE(E.IsEmpty());
        EXPECT_EQ(F.DbLCBPedidoCompra->LeText(), "");
        Altera();
        // Closed order 14 is refused.
        const size_t AntesEncerrado = Roteiro.Textos().size();
        Digita(*F.DbLCBPedidoCompra, "14");
        EXPECT_TRUE(Mostrou("Valor inválido para o campo.", AntesEncerrado));
        EXPECT_EQ(PedidoEntregaXML(E), 0);
        Digita(*F.DbLCBPedidoCompra, "12");
        Digita(*F.DBLCBItemPedidoCompra, "1");
        EXPECT_EQ(I.FieldByName("FK_GRADEPRODUTO").AsInteger(), 3);
        EXPECT_EQ(F.DbLCBCodProduto->LeText(), "CHAPA-3");
        EXPECT_EQ(E.FieldByName("QUANTIDADEENTREGUE").AsString(), "20");
        Digita(*F.DbLCBPedidoCompra, "13");
        EXPECT_EQ(PedidoEntregaXML(E), 2);
        EXPECT_EQ(E.FieldByName("FK_ITENSPEDIDOCOMPRA").AsInteger(), 0);
        EXPECT_EQ(F.DBLCBItemPedidoCompra->LeText(), "");
        DriverEntradaXML::Clica(*F.DbLCBPedidoCompra->Edit());
        F.DbLCBPedidoCompra->Edit()->SelectAll();
        DriverEntradaXML::Pressiona(Teclas::VK_DELETE);
        DriverEntradaXML::Pressiona(Teclas::VK_TAB);
        EXPECT_FALSE(F.DBLCBItemPedidoCompra->Edit()->Enabled());
        const size_t Antes = Roteiro.Textos().size();
        GravaItem();
        EXPECT_FALSE(Mostrou("Deseja lançar o Pedido de Compra", Antes));
        EXPECT_TRUE(E.IsEmpty());
        Altera();
        Digita(*F.DbLCBPedidoCompra, "12");
        Digita(*F.DBLCBItemPedidoCompra, "1");
        GravaItem();
        EXPECT_TRUE(Mostrou("Deseja lançar o Pedido de Compra 12 para todos os ítens da Nota Fiscal ?", Antes));
        DriverEntradaXML::Clica(*F.BtnGrava);
        EXPECT_FALSE(F.NotaAberta());
      },
      Arquivo);
  EXPECT_EQ(Valor("select I.FK_GRADEPRODUTO || '|' || E.FK_ITENSPEDIDOCOMPRA || '|' || E.QUANTIDADEENTREGUE"
                  " from ITENSNOTAENTRADA I join ENTREGAPEDCOMPRAREALIZADO E on E.FK_ITENSNOTAENTRADA = I.PK"),
            "3|11|20.000000");
  EXPECT_EQ(Valor("select count(*) from ENTREGAPEDCOMPRAREALIZADO"), "1");
}

// Product 1 in stock by the unit (UN) bought by the box (CX): with the
// product's conversion of 50 the 100 boxes are 5,000 units; without one the
// database converts one for one. Either way the stock quantity follows the
// conversion and is not typed; the item of its stock unit keeps none. The
// product's stock unit is shown beside.
TEST_F(GeraNFEntradaPeloXML, QuantidadeEstoquePelaConversao) {
  const struct {
    const char* Conversao;
    const char* Convertida;
  } Casos[] = {
      {"insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO)"
       " values (1, 1, 6, 50, 'M')",
       "5000"},
      {"delete from CONVERSAOUNIDADEPRODUTO", "100"},
  };
  Sessao.Executa({"update PRODUTOS set FK_UNIDADEESTOQUE = 5, CONTROLAESTOQUE = 'S' where PK = 1"});
  const std::string Arquivo = Grava("recebida.xml", TextoFixtureEntradaXML("nfe-normal.xml"));
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Conversao);
    Sessao.Executa({C.Conversao});
    Roteiro.Responde("OK");
    Abre([&](TGeraNFEntradaPeloXML& F) {
      Confirma(F, Arquivo);
      ASSERT_TRUE(F.NotaAberta());
      TKvClientDataSet& I = F.cdsItensNotaFiscalEntrada;
      EXPECT_EQ(I.FieldByName("QUANTIDADEESTOQUE").AsString(), C.Convertida);
      EXPECT_EQ(F.EDUnidadeEstoque->Text(), "UN");
      DriverEntradaXML::Clica(*DriverEntradaXML::Procura<TControl>(F, "BtnAlteraItensNota"));
      EXPECT_FALSE(F.DBENQuantidadeEstoque->Enabled());
      DriverEntradaXML::Clica(*DriverEntradaXML::Procura<TControl>(F, "BtnCancelaItensNota"));
      I.Next();
      EXPECT_TRUE(I.FieldByName("QUANTIDADEESTOQUE").IsNull());
      I.Last();
      EXPECT_EQ(F.EDUnidadeEstoque->Text(), "KG");
      Roteiro.Responde("Sim");
      DriverEntradaXML::Pressiona(Teclas::VK_ESCAPE);
      DriverEntradaXML::Clica(*F.BtnSair);
    });
  }
}

// The store's decimals shape the item's quantities (2) and unit value (4);
// with document types in use the title's is typed and saved, without them
// its lookup is read-only.
TEST_F(GeraNFEntradaPeloXML, CasasDecimaisETipoDocumento) {
  Sessao.Executa({"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA,"
                  " CASASDECIMAISVALORES) values (1, 1, 2, 4) matching (FK_EMPRESAS)",
                  "insert into TIPODOCUMENTO (PK, CODIGO) values (4, 'DM')"});
  const std::string Arquivo = Grava("recebida.xml", TextoFixtureEntradaXML("nfe-normal.xml"));
  for (const char* Usa : {"N", "S"}) {
    SCOPED_TRACE(Usa);
    Sessao.Executa({std::string("update CONFIGURACAOFINANCEIRO set USATIPODOCUMENTO = '") + Usa +
                    "' where FK_EMPRESA = 1"});
    RecarregaConfiguracaoLoja();
    Roteiro.Responde("OK");
    Roteiro.Responde("Não");
    Abre([&](TGeraNFEntradaPeloXML& F) {
      Confirma(F, Arquivo);
      ASSERT_TRUE(F.NotaAberta());
      DriverEntradaXML::Clica(*F.BtnIncluirEntidade);
      EXPECT_EQ(F.cdsItensNotaFiscalEntrada.FieldByName("QUANTIDADEITEM").DisplayText(), "100,00");
      EXPECT_EQ(F.cdsItensNotaFiscalEntrada.FieldByName("VALORUNITARIO").DisplayText(), "0,5000");
      // The edits right-aligned in their masks.
      EXPECT_EQ(DriverEntradaXML::Procura<TKvDbEditNum>(F, "DbENQuantidadeItem")->Text(), "     100,00");
      EXPECT_EQ(DriverEntradaXML::Procura<TKvDbEditNum>(F, "DbENValorUnitario")->Text(), "     0,5000");
      EXPECT_EQ(F.DbLCBTipoDocumento->ReadOnly(), std::string(Usa) == "N");
      if (std::string(Usa) == "N") {
        Roteiro.Responde("Sim");
        DriverEntradaXML::Pressiona(Teclas::VK_ESCAPE);
      } else {
        Digita(*F.DbLCBTipoDocumento, "DM");
        DriverEntradaXML::Clica(*F.BtnGrava);
        EXPECT_FALSE(F.NotaAberta());
      }
      DriverEntradaXML::Clica(*F.BtnSair);
    });
  }
  EXPECT_EQ(Valor("select T.FK_TIPODOCUMENTO from TITULOPAGARRECEBER T join NOTAFISCALENTRADA N"
                  " on N.PK = T.FK_NOTAFISCALENTRADA where N.CODIGONOTA = 1234"),
            "4");
}

// The operation's history on the title with its text; another history
// typed gives the title its text, saved with it; "Sim" to the NF-e query
// runs the received note's query, whose refusal (no NF-e folder set) is
// told with the invoice kept and the dialog back at the selection.
TEST_F(GeraNFEntradaPeloXML, HistoricoDaOperacaoEDigitado) {
  Sessao.Executa({"insert into HISTORICO (PK, CODIGOHISTORICO, DESCRICAO, FK_GRUPOEMPRESAS, UTILIZACONTASPAGAR)"
                  " values (70, 7, 'COMPRAS IMPORTADAS', 1, 'S')",
                  "insert into HISTORICO (PK, CODIGOHISTORICO, DESCRICAO, FK_GRUPOEMPRESAS, UTILIZACONTASPAGAR)"
                  " values (71, 8, 'COMPRA DE FERRAGENS', 1, 'S')",
                  "update OPNOTAFISCAL set FK_HISTORICO = 70 where PK = 50"});
  const std::string Arquivo = Grava("recebida.xml", TextoFixtureEntradaXML("nfe-normal.xml"));
  Roteiro.Responde("OK");
  Roteiro.Responde("Sim");
  Abre([&](TGeraNFEntradaPeloXML& F) {
    Confirma(F, Arquivo);
    ASSERT_TRUE(F.NotaAberta());
    DriverEntradaXML::Clica(*F.BtnIncluirEntidade);
    EXPECT_EQ(F.DbLCBHistorico->Edit()->Text(), "7");
    EXPECT_EQ(F.cdsTitulosPagar.FieldByName("DESCRICAOHISTORICO").AsString(), "COMPRAS IMPORTADAS");
    Digita(*F.DbLCBHistorico, "8");
    EXPECT_EQ(F.cdsTitulosPagar.FieldByName("DESCRICAOHISTORICO").AsString(), "COMPRA DE FERRAGENS");
    DriverEntradaXML::Clica(*F.BtnGrava);
    EXPECT_TRUE(Mostrou("Diretório para Arquivos XML não Definido."));
    EXPECT_FALSE(F.NotaAberta());
    EXPECT_TRUE(F.BtnConfirma->Enabled());
    DriverEntradaXML::Clica(*F.BtnSair);
  });
  EXPECT_EQ(Valor("select T.FK_HISTORICOS || '|' || T.DESCRICAOHISTORICO from TITULOPAGARRECEBER T"
                  " join NOTAFISCALENTRADA N on N.PK = T.FK_NOTAFISCALENTRADA where N.CODIGONOTA = 1234"),
            "71|COMPRA DE FERRAGENS");
}

// Over the real server on 127.0.0.1: the issuer's signed note read into a
// new invoice (the supplier created, the products by the supplier's code and
// bar code, the installments of the duplicates, the lot of its rastro) and saved; the same key
// read again refused; a file whose signed content was altered refused
// before anything is stored.
class GeraNFEntradaPeloXMLTcp : public GeraNFEntradaPeloXML {
protected:
  GeraNFEntradaPeloXMLTcp() : GeraNFEntradaPeloXML(TTransporte::Tcp) {}
};

TEST_F(GeraNFEntradaPeloXMLTcp, NotaAssinadaGravadaUmaVezEAlteradaRecusada) {
  const std::string Assinada = TextoFixtureEntradaXML("nfe-normal.xml");
  std::string Alterada = Assinada;
  Alterada.replace(Alterada.find("<vProd>200.00</vProd>"), 21, "<vProd>100.00</vProd>");
  const std::string ArquivoAlterado = Grava("alterada.xml", Alterada);
  Abre([&](TGeraNFEntradaPeloXML& F) {
    Confirma(F, ArquivoAlterado);
    EXPECT_FALSE(F.NotaAberta());
    EXPECT_TRUE(Mostrou("Assinatura da NF-e inválida: "));
    DriverEntradaXML::Clica(*F.BtnSair);
  });
  EXPECT_EQ(Valor("select count(*) from ENTIDADES where CNPJ = '99.888.777/0001-66'"), "0");
  EXPECT_TRUE(fs::exists(ArquivoAlterado));

  // Product 3 controls lots under a nature posting stock: its item takes the note's lot.
  Sessao.Executa({"insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 1, 'GERAL', 1)",
                  "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS,"
                  " FK_ESTOQUELCTO1, PRIMEIROLANCAMENTO) values (1, 1, 'ENTRADA', 1, 1, 'E')",
                  "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 1 where PK = 10",
                  "update PRODUTOS set CONTROLAESTOQUE = 'S', CONTROLALOTEPRODUTO = 'S' where PK = 3"});
  const std::string Arquivo = Grava("recebida.xml", Assinada);
  Roteiro.Responde("OK");
  Roteiro.Responde("Não");
  Abre([&](TGeraNFEntradaPeloXML& F) {
    Confirma(F, Arquivo);
    ASSERT_TRUE(F.NotaAberta());
    DriverEntradaXML::Clica(*F.BtnIncluirEntidade);
    DriverEntradaXML::Clica(*F.BtnGrava);
    EXPECT_FALSE(F.NotaAberta());
    DriverEntradaXML::Clica(*F.BtnSair);
  });
  const std::string Pk = Valor("select PK from NOTAFISCALENTRADA where CODIGONOTA = 1234");
  EXPECT_EQ(Valor("select list(I.CODITEM || ' ' || I.FK_GRADEPRODUTO, '; ') from (select * from ITENSNOTAENTRADA"
                  " where FK_NOTAFISCALENTRADA = " + Pk + " order by CODITEM) I"),
            "1 1; 2 2; 3 3");
  EXPECT_EQ(Valor("select list(P.DOCUMENTOPARCELA || ' ' || P.VALORPARCELA, '; ') from (select P.* from"
                  " PARCPAGARRECEBER P join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER where"
                  " T.FK_NOTAFISCALENTRADA = " + Pk + " order by P.NUMERODAPARCELA) P"),
            "001234-1/3 200.00; 001234-2/3 200.00; 001234-3/3 200.00");
  EXPECT_EQ(Valor("select L.NUMERO || '|' || L.VALIDADE || '|' || M.QUANTIDADE from MOVTOLOTEPRODUTO M"
                  " join LOTEPRODUTO L on L.PK = M.FK_LOTEPRODUTO join ITENSNOTAENTRADA I on I.PK ="
                  " M.FK_ITENSNOTAENTRADA where I.FK_NOTAFISCALENTRADA = " + Pk),
            "L-77|2027-01-10|30.000000");
  EXPECT_EQ(Valor("select count(*) from ENTIDADES where CNPJ = '99.888.777/0001-66' and FORNECEDOR = 'S'"), "1");

  const size_t Antes = Roteiro.Textos().size();
  const std::string Outra = Grava("outra.xml", Assinada);
  Abre([&](TGeraNFEntradaPeloXML& F) {
    Confirma(F, Outra);
    EXPECT_TRUE(Mostrou("NF-e já cadastrada.", Antes));
    DriverEntradaXML::Clica(*F.BtnSair);
  });
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALENTRADA"), "1");
}

}  // namespace
