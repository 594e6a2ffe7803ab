// Outgoing invoices recorded from NF-e files, headless over a test server and
// driven by clicks and keys: the document authorised for the company kept as
// transmitted, another issuer's as a new invoice, the recipient found or
// created, the title's installments, the checks before saving and the batch.
#include "forms/faturamento/GeraNFSaidaPeloXML.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibDiasUteis.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/produtos/CadProdutos.h"
#include "forms/produtos/ManLoteProduto.h"
#include "platform/base/Codificacao.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPeloXML = TDriverSemJanela;

// What a test document holds.
struct TDocumentoXML {
  // The same digits as the CNPJ that SetUp gives company 1, without punctuation, so a document
  // left at its defaults counts as the company's own. Tests that want another issuer put
  // 11444777000161 here.
  std::string Emitente = "12345678000195";
  // Written to emit/CRT. SituacoesTributariasNosLookupsDoItem sets it to "1" together with ICMSSN
  // groups, so that the regime declared and the tax group of the item agree.
  std::string Crt = "3";
  bool Protocolo = true;
  // The whole identification element and not just a number, so that a test can swap the CNPJ for
  // an idEstrangeiro. The default has the digits of customer 10, who is registered with
  // punctuation, so the match has to bridge the two forms.
  std::string Destinatario = "<CNPJ>11222333000181</CNPJ>";
  // Deliberately unlike the registered name CLIENTE CADASTRADO. A check that reads this name
  // therefore shows that the text came from the document and not from the customer's record.
  std::string NomeDestinatario = "CLIENTE DO XML LTDA";
  // The CEP has seven digits here. The saved address is expected as 01430-001, so the leading zero
  // has to be restored before the mask is applied.
  std::string Municipio = "<cMun>3550308</cMun><xMun>Sao Paulo</xMun><UF>SP</UF><CEP>1430001</CEP>";
  // Follows Municipio inside enderDest and carries the phone too. The ten digits 1133334444 become
  // (11) 3333-4444 when a new customer is created from the document. Tests with a recipient abroad
  // replace the whole text and so drop the phone.
  std::string Pais = "<cPais>1058</cPais><xPais>BRASIL</xPais><fone>1133334444</fone>";
  // The document's freight code, which is not the key stored on the invoice: 0, 1 and 2 are
  // expected as types 1, 2 and 3, and 3, 4 and 9 as type 9.
  std::string ModFrete = "1";
  // Raw XML placed after modFrete inside transp, so it may hold the vehicle, trailers and volumes
  // together, in the order in which they are to appear.
  std::string Volumes;
  // Raw dup elements. While this is empty TextoXML writes no cobr group at all, and the invoice is
  // then expected to have no title and its history lookup to be disabled.
  std::string Duplicatas;
  // Raw XML placed after ICMSTot inside total. TotaisERetencoesNoCabecalho uses it for the
  // services total as well as for the retentions.
  std::string Retencoes;
  // One entry for each det element, holding only the product's code and barcode. The rest of the
  // item is the fixed text of ItemXML, so two items differ in nothing but these codes unless the
  // test edits the XML afterwards.
  std::vector<std::string> Itens{"<cProd>p-1</cProd><cEAN>7891234567895</cEAN>"};
  // Used both in the Id of infNFe and in chNFe of the protocol, so the two agree. The key contains
  // number 103 while nNF says 1234; an expected CODIGONOTA of 1234 thus shows that the number is
  // taken from nNF and not cut from the key. Tests that save several invoices give each a key of
  // its own, since a recorded key is refused.
  std::string Chave = "35240612345678000195550010000001031000001033";
};

// The amounts fit together: 10 units at 1.50 give 15.00, and 18 percent of that gives the ICMS of
// 2.70. Several tests edit this text through Troca, which leaves the document as it is when the
// fragment is not found. A change of spelling, order or number format here must be carried to
// those tests, or they run on the plain document.
std::string ItemXML(size_t Indice, const std::string& Codigos) {
  // nItem counts from 1 while Indice counts from 0, and the tests find the same number again in
  // CODITEM. uTrib repeats uCom, with the same quantity and value, which is why a plain item is
  // expected to have no taxable unit on the invoice.
  return "<det nItem=\"" + std::to_string(Indice + 1) + "\"><prod>" + Codigos +
         "<xProd>PARAFUSO SEXTAVADO</xProd><NCM>73181500</NCM><CFOP>5102</CFOP><uCom>UN</uCom>"
         "<qCom>10.0000</qCom><vUnCom>1.5000000000</vUnCom><vProd>15.00</vProd><cEANTrib>SEM GTIN</cEANTrib>"
         "<uTrib>UN</uTrib><qTrib>10.0000</qTrib><vUnTrib>1.5000000000</vUnTrib><indTot>1</indTot></prod>"
         "<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>15.00</vBC><pICMS>18.0000</pICMS>"
         "<vICMS>2.70</vICMS></ICMS00></ICMS><PIS><PISAliq><CST>01</CST><vBC>15.00</vBC><pPIS>1.6500</pPIS>"
         "<vPIS>0.25</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>15.00</vBC>"
         "<pCOFINS>7.6000</pCOFINS><vCOFINS>1.14</vCOFINS></COFINSAliq></COFINS></imposto></det>";
}

// Builds a whole NF-e around the variable parts of D. The totals are fixed at 15.00 whatever the
// number of items, so a test that needs other totals replaces the ICMSTot group in the finished
// text.
std::string TextoXML(const TDocumentoXML& D) {
  std::string Itens;
  for (size_t I = 0; I < D.Itens.size(); ++I) Itens += ItemXML(I, D.Itens[I]);
  // The issue date of 3 June 2024 and the nature text "Venda de mercadoria" are literals that
  // tests expect back, the first as DATAEMISSAO and the second in the dialog's summary. The nature
  // text is also the place where RecusasFicamNaSelecao puts its entity reference.
  const std::string NFe =
      "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" Id=\"NFe" + D.Chave +
      "\"><ide><cUF>35</cUF><cNF>00000103</cNF><natOp>Venda de mercadoria</natOp><mod>55</mod><serie>1</serie>"
      "<nNF>1234</nNF><dhEmi>2024-06-03T10:15:00-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest>"
      "<cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>3</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe>"
      "<indFinal>0</indFinal><indPres>1</indPres><procEmi>0</procEmi><verProc>1.0</verProc></ide>"
      "<emit><CNPJ>" + D.Emitente + "</CNPJ><xNome>Ferragens Paulista Ltda</xNome><enderEmit><xLgr>Rua das Flores"
      "</xLgr><nro>100</nro><xBairro>Centro</xBairro><cMun>3550308</cMun><xMun>Sao Paulo</xMun><UF>SP</UF>"
      "<CEP>01001000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais></enderEmit><IE>111222333444</IE><CRT>" +
      D.Crt + "</CRT></emit><dest>" + D.Destinatario + "<xNome>" + D.NomeDestinatario +
      "</xNome><enderDest><xLgr>Avenida Brasil</xLgr><nro>2000</nro><xBairro>Jardins</xBairro>" + D.Municipio +
      D.Pais + "</enderDest><indIEDest>9</indIEDest></dest>" + Itens +
      "<total><ICMSTot><vBC>15.00</vBC><vICMS>2.70</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP>"
      "<vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet><vProd>15.00</vProd>"
      "<vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI>"
      "<vIPIDevol>0.00</vIPIDevol><vPIS>0.25</vPIS><vCOFINS>1.14</vCOFINS><vOutro>0.00</vOutro><vNF>15.00</vNF>"
      "</ICMSTot>" + D.Retencoes + "</total><transp><modFrete>" + D.ModFrete + "</modFrete>" + D.Volumes +
      "</transp>" + (D.Duplicatas.empty() ? "" : "<cobr>" + D.Duplicatas + "</cobr>") +
      "<pag><detPag><tPag>01</tPag><vPag>15.00</vPag></detPag></pag><infAdic><infCpl>PEDIDO 77</infCpl></infAdic>"
      "</infNFe></NFe>";
  if (!D.Protocolo) return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + NFe;
  // The authorised form: nfeProc wraps the note together with its protocol. nProt and the time
  // 10:20:30 of dhRecbto are the values expected in PROTOCOLONFE and HORARECEBIMENTONFE. The
  // receipt is five minutes and some seconds after the issue, so the two times cannot be taken for
  // one another.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
         "versao=\"4.00\">" + NFe + "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE</verAplic>"
         "<chNFe>" + D.Chave + "</chNFe><dhRecbto>2024-06-03T10:20:30-03:00</dhRecbto><nProt>135240000012345"
         "</nProt><digVal>KTr6gUkJ56mg+Yg5uqO2iIZYWnM=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e"
         "</xMotivo></infProt></protNFe></nfeProc>";
}

// Company 1 (CNPJ 12.345.678/0001-95, SP) with customer 10 of CNPJ
// 11.222.333/0001-81 in the company's state; operation 40 (exit to customers, nature 60); series 30;
// unit 5 "UN"; product grid 1 of barcode 7891234567895 and code P-1.
class GeraNFSaidaPeloXML : public ::testing::Test {
protected:
  void SetUp() override {
    // The statements run in an order where a row comes after the rows it refers to: nature 60
    // before operation 40, the form setup before series 30, unit 5 before product 1 and product 1
    // before grid 1. "Update or insert ... matching" serves whether or not the company already has
    // its configuration row. The customer's address copies the company's state, so the two stay in
    // the same state whichever state the company has.
    Sessao.Executa({
        "update EMPRESAS set CNPJ = '12.345.678/0001-95' where PK = 1",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_TIPOCALCULOICMSDEFAULT) values (1, 1, 2)"
        " matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, TAMANHONUMEROTITULO) values (1, 6)"
        " matching (FK_EMPRESA)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, DESTINOCODPRODIMPORTAXML) values (1, 1, 'B')"
        " matching (FK_EMPRESAS)",
        // Customers numbered by the database.
        "insert into PARAMETRONUMERACAO (PK, FK_GRUPOEMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL) values (900, 1, 106, 'S')",
        "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES)"
        " values (10, 10, 'CLIENTE CADASTRADO', '11.222.333/0001-81', 'S', 1, 1)",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS)"
        " select 900, 10, 2, FK_ESTADOS from EMPRESAS where PK = 1",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
        " values (60, 1, '5.102', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM) values (40, 40, 'VENDA', 'S', 1, 1, 1, 'C', 60, 60, 60, 60, 60, 60, 60)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM)"
        " values (5, 1, 'UN', 'Unidade', 'N')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_UNIDADEESTOQUE,"
        " FK_UNIDADESAIDA) values (1, 'P-1', 'PARAFUSO', 'S', 1, 1, 5, 5)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO, CODIGOBARRA)"
        " values (1, 1, 'P-1', 'PARAFUSO', 'S', '7891234567895')",
    });
    // Called after the SQL so that the configuration in force holds the values just written. Tests
    // that change CONFIGURACAOLOJA, CONFIGURACAOGERAL or the company's regime later on call it
    // again for the same reason, before they open the dialog.
    RecarregaConfiguracaoLoja();
    // "0" stands for no price table: TotaisERetencoesNoCabecalho expects a null
    // FK_TABELAPRECOVENDA for it, and table 3 for "3".
    GravaIniCliente("Client", "TabelaPreco", "0");
    // The primary key of the series inserted above, not its CODSERIENOTA, which is 1.
    GravaIniCliente("Client", "SerieNota", "30");
    // The test's name is part of the folder's name because many tests write files of the same
    // name, such as a.xml. Each test thus finds only its own files, and TearDown can remove the
    // folder whole.
    Pasta = std::filesystem::temp_directory_path() /
            ("peloxml-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Pasta);
  }
  void TearDown() override { std::filesystem::remove_all(Pasta); }

  // Binary mode writes the bytes as given, which matters for the Windows-1252 document. The
  // temporary stream is closed at the end of its statement, so the file is complete when the path
  // is returned. A name used twice overwrites the first file, and
  // ArquivoReescritoDepoisDoResumoLidoDeNovo depends on that.
  std::string Grava(const std::string& Nome, const std::string& Texto) {
    const std::string Caminho = (Pasta / Nome).string();
    std::ofstream(Caminho, std::ios::binary) << Texto;
    return Caminho;
  }
  // The old text is selected first so that the new code replaces it instead of being added to it.
  // The Tab leaves the edit, so that the code is taken; callers read the record or click the next
  // button right after.
  static void Digita(TKvDbLookupComboBox& Combo, const std::string& Codigo) {
    DriverPeloXML::Clica(*Combo.Edit());
    Combo.Edit()->SelectAll();
    DriverPeloXML::Digita(Codigo);
    DriverPeloXML::Pressiona(Teclas::VK_TAB);
  }
  // The file typed, the operation (40 unless given) chosen and confirmed.
  static void Confirma(TGeraNFSaidaPeloXML& F, const std::string& Arquivo, const std::string& Operacao = "40") {
    // An empty path leaves the file edit as it stands. Batch tests use this because the dialog
    // brings the next file by itself, and so do tests that have typed the path beforehand.
    if (!Arquivo.empty()) {
      DriverPeloXML::Clica(*F.ECArquivoXML);
      F.ECArquivoXML->SelectAll();
      DriverPeloXML::Digita(Arquivo);
      DriverPeloXML::Pressiona(Teclas::VK_TAB);
    }
    // The operation is typed at each confirmation, for the later files of a batch too, so no test
    // relies on the choice made for the previous file.
    Digita(*F.DbLCBOpNotaFiscal, Operacao);
    DriverPeloXML::Clica(*F.BtnConfirma);
  }
  // The open invoice dropped ("Sim" to the question) and the dialog left.
  void CancelaESai(TGeraNFSaidaPeloXML& F) {
    // The answer is given beforehand because the question appears while the click is still
    // running. The item must not be in edit mode here: tests that leave it so first press Esc with
    // a "Sim" of its own and only then call this.
    Roteiro.Responde("Sim");
    DriverPeloXML::Clica(*F.BtnCancela);
    DriverPeloXML::Clica(*F.BtnSair);
  }
  // Runs Acao when the dialog opens and returns the key of the invoice saved, or 0 when the dialog
  // is left without saving. Acao is captured by reference, so it has to run within this call. The
  // cast to a reference throws if some other form opens. An ASSERT_ that fails inside Acao leaves
  // only Acao: the test goes on after Abre, which is why the tests check the key again there.
  int Abre(const std::function<void(TGeraNFSaidaPeloXML&)>& Acao) {
    Janelas.QuandoAbrir([&](TCustomForm& F) { Acao(dynamic_cast<TGeraNFSaidaPeloXML&>(F)); });
    return AbreGeraNFSaidaPeloXML(nullptr);
  }
  // Texto among the messages shown, from the Desde-th on.
  bool Mostrou(const std::string& Texto, size_t Desde = 0) const {
    // Desde is a count of messages taken before a click. Starting there keeps an equal message
    // shown earlier, for instance by a previous case of the same table, from satisfying the check.
    // The text is searched as a part of the message, so the rest of its wording is left open.
    const std::vector<std::string> Textos = Roteiro.Textos();
    for (size_t I = Desde; I < Textos.size(); ++I)
      if (Textos[I].find(Texto) != std::string::npos) return true;
    return false;
  }
  // Queries join their columns with || into one text so that a single comparison covers a whole
  // row. In SQL a null in such a chain makes the whole result null, hence the coalesce around
  // columns that may be empty.
  std::string Valor(const std::string& Sql) { return Sessao.Valor(Sql); }

  // Declared first among these members, so the session exists before the window driver and the
  // script and is destroyed after them.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::filesystem::path Pasta;
};

// The company's authorised document: transmitted with its number, key,
// protocol and receipt; the customer found by CNPJ; the product by its
// barcode with its unit and nature; freight by modFrete; three duplicates
// as the title's installments, expected past weekends and holidays; the
// retentions summed.
TEST_F(GeraNFSaidaPeloXML, AutorizadaDaEmpresaGravadaComoTransmitida) {
  TDocumentoXML D;
  // Two trailers and two volumes, so that taking the first of each can be told from taking the
  // last or adding them up: 3 volumes are expected, not 11. The species has 70 characters and is
  // expected cut to 60.
  D.Volumes =
      "<veicTransp><placa>ABC1D23</placa><UF>SP</UF><RNTC>123</RNTC></veicTransp><reboque><placa>REB1A11"
      "</placa><UF>PR</UF><RNTC>456</RNTC></reboque><reboque><placa>REB2B22</placa><UF>RJ</UF></reboque>"
      "<vol><qVol>3</qVol><esp>" +
      std::string(70, 'C') +
      "</esp><marca>KV</marca><nVol>9</nVol>"
      "<pesoL>10.500</pesoL><pesoB>11.000</pesoB></vol><vol><qVol>8</qVol><marca>OUTRA</marca></vol>";
  // Three kinds of due date: 6 July and 3 August 2024 are Saturdays, and 3 September is a Tuesday
  // that this test makes a holiday. They are expected to be received on Monday 8 July, Monday 5
  // August and Wednesday 4 September, while the due dates themselves stay as in the document.
  D.Duplicatas = "<dup><nDup>001</nDup><dVenc>2024-07-06</dVenc><vDup>5.00</vDup></dup>"
                 "<dup><nDup>002</nDup><dVenc>2024-08-03</dVenc><vDup>5.00</vDup></dup>"
                 "<dup><nDup>003</nDup><dVenc>2024-09-03</dVenc><vDup>5.00</vDup></dup>";
  // The three amounts add up to the 35.00 expected in VALOROUTROSIMPSERV.
  D.Retencoes = "<retTrib><vRetPIS>10.00</vRetPIS><vRetCOFINS>20.00</vRetCOFINS><vRetCSLL>5.00</vRetCSLL></retTrib>";
  // The operation's history goes to the title; 3 September a holiday.
  Sessao.Executa({"insert into HISTORICO (PK, CODIGOHISTORICO, DESCRICAO, FK_GRUPOEMPRESAS, UTILIZACONTASRECEBER)"
                  " values (70, 7, 'VENDAS IMPORTADAS', 1, 'S')",
                  "update OPNOTAFISCAL set FK_HISTORICO = 70 where PK = 40",
                  "insert into FERIADOS (PK, DIAMES, DESCRICAO, FERIADOFIXO, TIPOFERIADO) values (1, '03/09', 'FERIADO',"
                  " 'S', 'F')"});
  // The holiday table is closed so that it is read again with the row just inserted. Left open
  // with its earlier rows, it would give 3 September as the expected date of the last installment.
  TabelaFeriados().Close();
  const std::string Arquivo = Grava("autorizada.xml", TextoXML(D));
  const int Pk = Abre([&](TGeraNFSaidaPeloXML& F) {
    Confirma(F, Arquivo);
    EXPECT_EQ(F.ECFornecedorXML->Text(), "CLIENTE DO XML LTDA");
    EXPECT_EQ(F.ECOperacaoXML->Text(), "Venda de mercadoria");
    ASSERT_TRUE(F.NotaAberta());
    // The file shown as text on the tab "XML".
    EXPECT_NE(F.MMXml->Text().find("<nProt>135240000012345</nProt>"), std::string::npos);
    // The item is complete because the barcode leads to grid 1, the unit UN is registered and the
    // operation supplies nature 60.
    EXPECT_FALSE(F.ItemIncompleto());
    // The customer was found by CNPJ, so there is nobody to include and the focus can go straight
    // to the button that saves.
    EXPECT_FALSE(F.BtnIncluirEntidade->Enabled());
    EXPECT_EQ(F.ActiveControl(), F.BtnGrava);
    EXPECT_TRUE(F.DbLCBHistorico->Edit()->Enabled());
    // The lookup shows the history's code 7, while the title stores its key 70.
    EXPECT_EQ(F.DbLCBHistorico->Edit()->Text(), "7");
    DriverPeloXML::Clica(*F.BtnGrava);
  });
  // The queries below are built with this key. With 0 they would find no row and report a series
  // of failures that hide the real one.
  ASSERT_NE(Pk, 0);
  const std::string Nota = " from NOTAFISCALSAIDA where PK = " + std::to_string(Pk);
  EXPECT_EQ(Valor("select FK_HISTORICOS || '|' || DESCRICAOHISTORICO from TITULOPAGARRECEBER where FK_NOTAFISCALSAIDA = " +
                  std::to_string(Pk)),
            "70|VENDAS IMPORTADAS");
  // Status T goes with the company's own authorised document, which keeps its number, key and
  // protocol; another issuer's document is expected as N without them. The freight type 2 comes
  // from modFrete 1, and 10 is the customer found by CNPJ.
  EXPECT_EQ(Valor("select STATUSNOTA || '|' || CODIGONOTA || '|' || CHAVENFE || '|' || PROTOCOLONFE || '|' ||"
                  " FORMAEMISSAONFE || '|' || FK_ENTIDADES || '|' || FK_TIPOFRETE" + Nota),
            "T|1234|35240612345678000195550010000001031000001033|135240000012345|1|10|2");
  // The issue date comes from dhEmi, and the receipt's dhRecbto is split into a date column and a
  // time column. Both dates are the same day here, so only the time tells the two sources apart.
  EXPECT_EQ(Valor("select DATAEMISSAO || '|' || DATARECEBIMENTONFE || '|' || HORARECEBIMENTONFE" + Nota),
            "2024-06-03|2024-06-03|10:20:30.0000");
  // 3 and 11.000 belong to the first volume, 60 is the length of the species after the cut and
  // 35.00 is 10 + 20 + 5 of retentions.
  EXPECT_EQ(Valor("select TOTALVOLUMES || '|' || char_length(ESPECIECOMPLEMENTO) || '|' || TOTALPESOBRUTO ||"
                  " '|' || VALOROUTROSIMPSERV || '|' || MENSAGEMFISCAL" + Nota),
            "3|60|11.000|35.00|PEDIDO 77");
  // Only the first volume and the first trailer.
  EXPECT_EQ(Valor("select MARCACOMPLEMENTO || '|' || NUMEROCOMPLEMENTO || '|' || TOTALPESOLIQUIDO || '|' ||"
                  " PLACAVEICULO || '|' || UFPLACAVEICULO || '|' || RNTCVEICULO || '|' || PLACAREBOQUE || '|' ||"
                  " UFPLACAREBOQUE || '|' || RNTCREBOQUE" +
                  Nota),
            "KV|9|10.500|ABC1D23|SP|123|REB1A11|PR|456");
  // The item's code written with the rest; what the document leaves empty stays null.
  EXPECT_EQ(Valor("select FK_GRADEPRODUTOS || '|' || FK_UNIDADEMEDIDA || '|' || FK_NATUREZAFISCAL || '|' ||"
                  " QUANTIDADEITEM || '|' || CLASSIFICACAOIPI || '|' || CODIGOPRODUTO || '|' ||"
                  " trim(iif(FK_UNIDADETRIBUTAVEL is null and FK_PRODUTOSFCI is null, 'nulos', 'cheios'))"
                  " from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " +
                  std::to_string(Pk)),
            "1|5|60|10.000000|7318.15.00|P-1|nulos");
  // An item is inserted with its columns of a value only: no column of the
  // table may have a default that the null it leaves out would take.
  EXPECT_EQ(Valor("select count(*) from RDB$RELATION_FIELDS RF join RDB$FIELDS F on F.RDB$FIELD_NAME ="
                  " RF.RDB$FIELD_SOURCE where RF.RDB$RELATION_NAME = 'ITENSNOTAFISCALSAIDA' and"
                  " (RF.RDB$DEFAULT_SOURCE is not null or F.RDB$DEFAULT_SOURCE is not null)"),
            "0");
  // The row of type 2 holds the recipient's address from the document. Customer 10's registered
  // address has no city, so "Sao Paulo" can only come from the XML.
  EXPECT_EQ(Valor("select CIDADE || '|' || UF || '|' || CEP from ENDERECOSNFSAIDA where FK_TIPOENDERECO = 2 and"
                  " FK_NOTAFISCALSAIDA = " + std::to_string(Pk)),
            "Sao Paulo|SP|01430-001");
  // Type 4 is the delivery address. The document has no entrega group, so no row may be written
  // for it, not even an empty one.
  EXPECT_EQ(Valor("select count(*) from ENDERECOSNFSAIDA where FK_TIPOENDERECO = 4 and FK_NOTAFISCALSAIDA = " +
                  std::to_string(Pk)),
            "0");
  // Number 1234 is padded to "001234" by the title size of 6 that SetUp configures. The value is
  // the sum of the three duplicates of 5.00.
  EXPECT_EQ(Valor("select DOCUMENTO || '|' || VALORTOTAL || '|' || QUANTIDADEPARCELAS || '|' || FK_ENTIDADES"
                  " from TITULOPAGARRECEBER where FK_NOTAFISCALSAIDA = " + std::to_string(Pk)),
            "001234|15.00|3|10");
  // The installment's document joins the title's number, its position and the count. The second
  // date on each is the expected receipt: it moves from Saturday to Monday for the first two and
  // one day past the holiday for the third.
  EXPECT_EQ(Valor("select list(P.DOCUMENTOPARCELA || ' ' || P.DATAVENCIMENTO || ' ' || P.DATAPREVISAO, '; ')"
                  " from PARCPAGARRECEBER P join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER"
                  " where T.FK_NOTAFISCALSAIDA = " + std::to_string(Pk)),
            "001234-1/3 2024-07-06 2024-07-08; 001234-2/3 2024-08-03 2024-08-05; 001234-3/3 2024-09-03 2024-09-04");
  // The holidays read again by the next session.
  TabelaFeriados().Close();
}

// Another issuer's document accepted with "Sim": a new invoice without
// number, key or protocol; a recipient abroad without document is matched
// by name only and created on "Incluir Cliente / Fornecedor".
TEST_F(GeraNFSaidaPeloXML, OutroEmitenteEDestinatarioNovoNoExterior) {
  TDocumentoXML D;
  // A CNPJ other than the company's makes the dialog ask before going on. The "Sim" given below
  // answers that question; without it the file would not be accepted.
  D.Emitente = "11444777000161";
  // Neither CNPJ nor CPF, so the name is all that is left to look the recipient up by. Nobody is
  // registered under it.
  D.Destinatario = "<idEstrangeiro>A1</idEstrangeiro>";
  D.NomeDestinatario = "BUYER ABROAD INC";
  // The codes of an address outside the country. The saved rows are expected to hold the city in
  // BAIRRO instead of the district of the document, with no city, no state and municipality 0 in
  // place of 9999999.
  D.Municipio = "<cMun>9999999</cMun><xMun>Miami</xMun><UF>EX</UF>";
  D.Pais = "<cPais>2496</cPais><xPais>ESTADOS UNIDOS</xPais>";
  D.ModFrete = "9";
  const std::string Arquivo = Grava("outro.xml", TextoXML(D));
  Roteiro.Responde("Sim");
  const int Pk = Abre([&](TGeraNFSaidaPeloXML& F) {
    Confirma(F, Arquivo);
    ASSERT_TRUE(F.NotaAberta());
    EXPECT_TRUE(Mostrou("Destinatário da NF-e difere da Empresa selecionada."));
    EXPECT_TRUE(Mostrou("Cliente / Fornecedor não localizado."));
    EXPECT_TRUE(F.BtnIncluirEntidade->Enabled());
    // With the recipient unknown the focus goes to the button that includes it, and once it is
    // included to the one that saves. Both are checked because the user is led by the focus.
    EXPECT_EQ(F.ActiveControl(), F.BtnIncluirEntidade);
    DriverPeloXML::Clica(*F.BtnIncluirEntidade);
    EXPECT_FALSE(F.BtnIncluirEntidade->Enabled());
    EXPECT_EQ(F.ActiveControl(), F.BtnGrava);
    DriverPeloXML::Clica(*F.BtnGrava);
  });
  ASSERT_NE(Pk, 0);
  const std::string Nota = " from NOTAFISCALSAIDA where PK = " + std::to_string(Pk);
  // The document's number, key and protocol belong to the other issuer and must not be stored as
  // the company's. The number is shown as "-" when null, and status N marks an invoice yet to be
  // transmitted.
  EXPECT_EQ(Valor("select STATUSNOTA || '|' || coalesce(CODIGONOTA, '-') || '|' || coalesce(CHAVENFE, '') || '|' ||"
                  " coalesce(PROTOCOLONFE, '') || '|' || FK_TIPOFRETE" + Nota),
            "N|-|||9");
  // Issued on the billing date: today for a company that keeps none.
  EXPECT_EQ(Valor("select iif(DATAEMISSAO = current_date, 'S', 'N')" + Nota), "S");
  const std::string Entidade = Valor("select FK_ENTIDADES" + Nota);
  // The new customer gets code 1 although code 10 is in use, since SetUp leaves customers to be
  // numbered by the database's own sequence. Without a CNPJ it is no legal entity, and the country
  // is found by comparing cPais 2496 with CODIGOBACEN.
  EXPECT_EQ(Valor("select CODIGO || '|' || NOME || '|' || CLIENTE || '|' || PESSOAJURIDICA || '|' ||"
                  " coalesce(CPF, '') || '|' || FK_PAISES from ENTIDADES where PK = " + Entidade),
            "1|BUYER ABROAD INC|S|N||" + Valor("select PK from PAISES where CODIGOBACEN = 2496"));
  // In an address abroad the city takes the place of the district: "Jardins" from the document is
  // dropped, and CIDADE and the municipality's code are left empty.
  EXPECT_EQ(Valor("select BAIRRO || '|' || coalesce(CIDADE, '') || '|' || coalesce(CODIGOMUNICIPIO, 0)"
                  " from ENTIDADESENDERECOS where FK_ENTIDADES = " + Entidade),
            "Miami||0");
  // The invoice's copy of the address follows the same rule as the customer's record, and the
  // state EX of the document is not stored.
  EXPECT_EQ(Valor("select BAIRRO || '|' || coalesce(CIDADE, '') || '|' || coalesce(UF, '')"
                  " from ENDERECOSNFSAIDA where FK_TIPOENDERECO = 2 and FK_NOTAFISCALSAIDA = " + std::to_string(Pk)),
            "Miami||");
  EXPECT_EQ(Valor("select count(*) from TITULOPAGARRECEBER where FK_NOTAFISCALSAIDA = " + std::to_string(Pk)), "0");
}

// The refusals that keep the selection: a missing path, a file without a
// note, a malformed XML, one that declares an entity, another issuer answered
// "Não", a key already recorded, a folder and a file above the size cap.
TEST_F(GeraNFSaidaPeloXML, RecusasFicamNaSelecao) {
  TDocumentoXML Outro;
  // The issuer and the key are changed together, because the key contains the issuer's CNPJ. The
  // key is also not recorded, so the refusal can only come from the question about the issuer.
  Outro.Emitente = "11444777000161";
  Outro.Chave = "35240611444777000161550010000001031000001039";
  // The files are written while this table is built, before any dialog opens. An empty message
  // means that some message must appear but its wording is not checked, since that of a malformed
  // XML is the parser's. The default document serves as the repeated one because the row inserted
  // after the table has the same key.
  const struct {
    std::string Arquivo, Mensagem;
  } Casos[] = {
      {(Pasta / "nao-existe.xml").string(), "Arquivo XML não localizado."},
      {Grava("vazio.xml", "<?xml version=\"1.0\"?><outro/>"), "Nenhuma nota encontrada no arquivo XML."},
      {Grava("quebrado.xml", "<?xml version=\"1.0\"?><nfeProc><NFe>"), ""},
      {[this] {
         std::string Texto = TextoXML(TDocumentoXML{});
         // The declaration is put right after the XML header, the only place where a DOCTYPE is
         // well formed in this document.
         Texto.insert(Texto.find("?>") + 2, "<!DOCTYPE nfeProc [<!ENTITY e \"Venda\">]>");
         // Only the five letters of "Venda" are replaced, and the entity stands for the same word.
         // Expanded, the text would be that of an acceptable document, so the refusal is due to
         // the declaration and not to what it says.
         Texto.replace(Texto.find("Venda de mercadoria"), 5, "&e;");
         return Grava("entidade.xml", Texto);
       }(),
       "XML inválido: o documento declara entidades, que não são aceitas."},
      {Grava("outro.xml", TextoXML(Outro)), "Destinatário da NF-e difere da Empresa selecionada."},
      {Grava("repetida.xml", TextoXML(TDocumentoXML{})), "NF-e já cadastrada."},
      // Not a regular file; a file far above any NF-e, not read.
      {Pasta.string(), "Arquivo XML não localizado."},
      {[this] {
         const std::string Grande = Grava("grande.xml", TextoXML(TDocumentoXML{}));
         // Grows the file to 17 MiB, that is 17,825,792 bytes, the added part being zeros. The
         // valid document still stands at its beginning, so a reader that ignored the size would
         // meet a good note first.
         std::filesystem::resize_file(Grande, 17u << 20);
         return Grande;
       }(),
       "Nenhuma nota encontrada no arquivo XML."},
  };
  Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, CHAVENFE) values"
                  " (900, 1, 1234, '35240612345678000195550010000001031000001033')"});
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Arquivo);
    // A script for this case alone, declared inside the loop. It takes the messages while it
    // exists, so the first text it holds is the first one of this case and not of an earlier one.
    TRoteiroInteracao Caso;
    // Meant for the issuer's question only. The other refusals just show a notice.
    Caso.Responde("Não");
    EXPECT_EQ(Abre([&](TGeraNFSaidaPeloXML& F) {
                Confirma(F, C.Arquivo);
                EXPECT_FALSE(F.NotaAberta());
                // A refusal leaves the dialog in its selection state: confirming stays possible
                // and saving does not. The dialog is then left by its own button, which asks
                // nothing as no invoice is open.
                EXPECT_TRUE(F.BtnConfirma->Enabled());
                EXPECT_FALSE(F.BtnGrava->Enabled());
                DriverPeloXML::Clica(*F.BtnSair);
              }),
              0);
    const std::vector<std::string> Textos = Caso.Textos();
    // Checked before the access to front(), which is undefined on an empty list.
    ASSERT_FALSE(Textos.empty());
    if (!C.Mensagem.empty()) {
      EXPECT_NE(Textos.front().find(C.Mensagem), std::string::npos) << Textos.front();
    }
  }
  // The one row is the invoice 900 inserted by the test itself, so none of the refused files left
  // anything in the database.
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALSAIDA"), "1");
}

// An item whose product is not found is struck through and stops "Grava"
// on "Produto não determinado."; Esc then asks before cancelling.
TEST_F(GeraNFSaidaPeloXML, ItemSemProdutoRiscadoEGravaRecusada) {
  TDocumentoXML D;
  // The second item has no barcode and a code that no product has. The first is found by barcode,
  // so the two items differ in just the point under test.
  D.Itens = {"<cProd>p-1</cProd><cEAN>7891234567895</cEAN>", "<cProd>X-9</cProd><cEAN>SEM GTIN</cEAN>"};
  const std::string Arquivo = Grava("semproduto.xml", TextoXML(D));
  EXPECT_EQ(Abre([&](TGeraNFSaidaPeloXML& F) {
              Confirma(F, Arquivo);
              ASSERT_TRUE(F.NotaAberta());
              // ItemIncompleto speaks of the current row, hence the moves to the last and to the
              // first item around the two checks. They leave the cursor on the first item, so the
              // item 2 found after "Grava" is the work of the check that stopped the saving.
              F.cdsItensNotaFiscalSaida.Last();
              EXPECT_TRUE(F.ItemIncompleto());
              F.cdsItensNotaFiscalSaida.First();
              EXPECT_FALSE(F.ItemIncompleto());
              // Two answers, used in order: Enter closes the notice about the product, and "Sim"
              // answers the question that Esc brings up further down.
              Roteiro.Responde(TRespostaMensagem::Enter);
              Roteiro.Responde("Sim");
              DriverPeloXML::Clica(*F.BtnGrava);
              EXPECT_TRUE(Mostrou("Produto não determinado."));
              EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("CODITEM").AsInteger(), 2);
              EXPECT_TRUE(F.NotaAberta());
              DriverPeloXML::Pressiona(Teclas::VK_ESCAPE);
              EXPECT_TRUE(Mostrou("Deseja cancelar operação ?"));
              // Esc drops the whole invoice, not just the item: the dialog goes back to choosing a
              // file, with the buttons as they were before the confirmation.
              EXPECT_FALSE(F.NotaAberta());
              // Back in the selection, on the file, with the first tab shown.
              EXPECT_EQ(F.ActiveControl(), F.ECArquivoXML);
              EXPECT_EQ(F.PCNFe->ActivePage()->Name(), "TSDadosNota");
              EXPECT_TRUE(F.BtnConfirma->Enabled());
              EXPECT_FALSE(F.BtnGrava->Enabled());
              DriverPeloXML::Clica(*F.BtnSair);
            }),
            0);
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALSAIDA"), "0");
}

// A batch: each file confirmed and saved in turn under its caption; saving
// the last closes and answers true; closing before the last answers false.
TEST_F(GeraNFSaidaPeloXML, LoteDeArquivos) {
  TDocumentoXML Segundo;
  // A key of its own, because the second file would otherwise be refused as already recorded once
  // the first is saved.
  Segundo.Chave = "35240612345678000195550010000001041000001049";
  const std::vector<std::string> Arquivos{Grava("a.xml", TextoXML(TDocumentoXML{})), Grava("b.xml", TextoXML(Segundo))};
  std::vector<std::string> Captions;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TGeraNFSaidaPeloXML&>(Form);
    // One dialog serves the whole batch, so the loop runs inside a single opening. The caption is
    // read before confirming and has to show the file whose turn it is.
    for (int I = 0; I < 2; ++I) {
      Captions.push_back(F.Caption());
      Confirma(F, "");
      DriverPeloXML::Clica(*F.BtnGrava);
      // After the first file the focus must be back on confirming, ready for the next. After the
      // last one the dialog is closing and there is nothing to check.
      if (I == 0) {
        EXPECT_EQ(F.ActiveControl(), F.BtnConfirma);
      }
    }
  });
  EXPECT_TRUE(GeraNFSaidaPelosXML(nullptr, Arquivos));
  EXPECT_EQ(Captions, (std::vector<std::string>{"Importando Nota pelo XML - 1/2", "Importando Nota pelo XML - 2/2"}));
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALSAIDA"), "2");

  // Leaving at once, before a file is confirmed, is enough for the answer false. The files are
  // already recorded by now, but nothing gets as far as checking them.
  Janelas.QuandoAbrir([&](TCustomForm& Form) { DriverPeloXML::Clica(*dynamic_cast<TGeraNFSaidaPeloXML&>(Form).BtnSair); });
  EXPECT_FALSE(GeraNFSaidaPelosXML(nullptr, Arquivos));

  // A batch of one file: saving it closes the dialog.
  TDocumentoXML Unico;
  Unico.Chave = "35240612345678000195550010000001051000001059";
  bool Fechou = false;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TGeraNFSaidaPeloXML&>(Form);
    Confirma(F, "");
    DriverPeloXML::Clica(*F.BtnGrava);
    // Read inside the action, right after the click: a result other than mrNone shows that saving
    // the only file is what closes the dialog, not the end of the action.
    Fechou = F.ModalResult() != mrNone;
  });
  EXPECT_TRUE(GeraNFSaidaPelosXML(nullptr, {Grava("c.xml", TextoXML(Unico))}));
  EXPECT_TRUE(Fechou);
  // Two from the first batch and this one; the batch that was left added none.
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALSAIDA"), "3");
}

// Nothing of a file's invoice reaches the next one's: each is saved with
// its own items and installments, also a file cancelled and confirmed again.
TEST_F(GeraNFSaidaPeloXML, LoteGravaCadaNotaComSuasLinhas) {
  // A second product with its own barcode, so that the file with two items has both of them found
  // and can be saved.
  Sessao.Executa({"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS,"
                  " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (2, 'P-2', 'ARRUELA', 'S', 1, 1, 5, 5)",
                  "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO, CODIGOBARRA)"
                  " values (2, 2, 'P-2', 'ARRUELA', 'S', '7891234567888')"});
  const auto Duplicata = [](const char* Numero, const char* Valor) {
    return std::string("<dup><nDup>") + Numero + "</nDup><dVenc>2024-07-08</dVenc><vDup>" + Valor + "</vDup></dup>";
  };
  TDocumentoXML A, B, C;
  // The three files have different shapes on purpose: A has one item and two installments, B two
  // items and no title, C one item and one installment. Rows carried over from one file to the
  // next would change at least one of the counts.
  A.Duplicatas = Duplicata("001", "7.50") + Duplicata("002", "7.50");
  B.Chave = "35240612345678000195550010000001041000001049";
  B.Itens = {"<cProd>p-1</cProd><cEAN>7891234567895</cEAN>", "<cProd>p-2</cProd><cEAN>7891234567888</cEAN>"};
  C.Chave = "35240612345678000195550010000001051000001059";
  C.Duplicatas = Duplicata("001", "15.00");
  const std::vector<std::string> Arquivos{Grava("a.xml", TextoXML(A)), Grava("b.xml", TextoXML(B)),
                                          Grava("c.xml", TextoXML(C))};
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TGeraNFSaidaPeloXML&>(Form);
    for (int I = 0; I < 3; ++I) {
      Confirma(F, "");
      // The second file is cancelled and confirmed again. The cancelled reading must leave nothing
      // behind, or its two items would be counted double.
      if (I == 1) {
        DriverPeloXML::Clica(*F.BtnCancela);
        EXPECT_FALSE(F.NotaAberta());
        Confirma(F, "");
      }
      EXPECT_EQ(F.cdsItensNotaFiscalSaida.RecordCount(), I == 1 ? 2 : 1);
      DriverPeloXML::Clica(*F.BtnGrava);
    }
  });
  EXPECT_TRUE(GeraNFSaidaPelosXML(nullptr, Arquivos));
  // Characters 32 to 34 of the key hold the last three digits of the number inside it, which name
  // the file: 103, 104 and 105. After them come the count of items and the count of installments.
  // The inner query sorts by key, so the invoices are listed in the order of saving.
  EXPECT_EQ(Valor("select list(substring(N.CHAVENFE from 32 for 3) || ':' ||"
                  " (select count(*) from ITENSNOTAFISCALSAIDA I where I.FK_NOTAFISCALSAIDA = N.PK) || ':' ||"
                  " (select count(*) from PARCPAGARRECEBER P join TITULOPAGARRECEBER T"
                  "   on T.PK = P.FK_TITULOPAGARRECEBER where T.FK_NOTAFISCALSAIDA = N.PK), ' ')"
                  " from (select PK, CHAVENFE from NOTAFISCALSAIDA order by PK) N"),
            "103:1:2 104:2:0 105:1:1");
}

// Within a batch, a file whose key an earlier file of it saved, or another
// user saved meanwhile, is refused as recorded; the files between are saved
// with every row of their own.
TEST_F(GeraNFSaidaPeloXML, LoteRecusaChaveJaGravada) {
  TDocumentoXML Segundo, Terceiro;
  Segundo.Chave = "35240612345678000195550010000001041000001049";
  Terceiro.Chave = "35240612345678000195550010000001051000001059";
  // The last file has a duplicate as well, so it would bring a title with it if it were wrongly
  // accepted.
  Terceiro.Duplicatas = "<dup><nDup>001</nDup><dVenc>2024-07-08</dVenc><vDup>15.00</vDup></dup>";
  const std::vector<std::string> Arquivos{Grava("a.xml", TextoXML(TDocumentoXML{})), Grava("b.xml", TextoXML(Segundo)),
                                          Grava("a2.xml", TextoXML(TDocumentoXML{})), Grava("c.xml", TextoXML(Terceiro))};
  std::vector<std::string> Recusas;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TGeraNFSaidaPeloXML&>(Form);
    for (int I = 0; I < 2; ++I) {
      Confirma(F, "");
      // An ASSERT_ here leaves the action, not the test. The dialog is then open without the two
      // invoices saved, and the checks after the batch report the difference.
      ASSERT_TRUE(F.NotaAberta());
      DriverPeloXML::Clica(*F.BtnGrava);
    }
    // The third file repeats the first's key.
    TRoteiroInteracao Caso;
    // The default document again under another file name: the key inside decides, not the path.
    Confirma(F, "");
    EXPECT_FALSE(F.NotaAberta());
    Recusas = Caso.Textos();
    // The fourth file's key saved by another user after the batch began.
    Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, CHAVENFE) values (900, 1, 105, '" +
                    Terceiro.Chave + "')"});
    TRoteiroInteracao Outro;
    // The batch still stands on the refused third file, so the fourth is typed by its path instead
    // of waiting for its turn.
    Confirma(F, Arquivos[3]);
    EXPECT_FALSE(F.NotaAberta());
    const std::vector<std::string> Textos = Outro.Textos();
    Recusas.insert(Recusas.end(), Textos.begin(), Textos.end());
    DriverPeloXML::Clica(*F.BtnSair);
  });
  // False, because the dialog was left while its files were not all dealt with.
  EXPECT_FALSE(GeraNFSaidaPelosXML(nullptr, Arquivos));
  ASSERT_EQ(Recusas.size(), 2u);
  for (const std::string& Texto : Recusas) EXPECT_NE(Texto.find("NF-e já cadastrada."), std::string::npos) << Texto;
  // Two invoices from the batch plus the row that stands for the other user's. Three rows with
  // three different keys show that neither refused file was written.
  EXPECT_EQ(Valor("select count(*) || '|' || count(distinct CHAVENFE) from NOTAFISCALSAIDA"), "3|3");
  // The second file was saved between the first and a refused one. Its item and, in the next
  // check, its address must be there in full and only once.
  EXPECT_EQ(Valor("select count(*) from ITENSNOTAFISCALSAIDA I join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA"
                  " where N.CHAVENFE = '" + Segundo.Chave + "'"),
            "1");
  EXPECT_EQ(Valor("select count(*) from ENDERECOSNFSAIDA E join NOTAFISCALSAIDA N on N.PK = E.FK_NOTAFISCALSAIDA"
                  " where N.CHAVENFE = '" + Segundo.Chave + "'"),
            "1");
}

// A batch's invoices and titles take keys of their own, in file order, none
// of them one that another user's save drew between two files; each title
// belongs to its file's invoice.
TEST_F(GeraNFSaidaPeloXML, LoteComChavesProprias) {
  std::vector<std::string> Arquivos;
  for (const std::string Numero : {"103", "104", "105"}) {
    TDocumentoXML D;
    // The number goes in twice, as the key itself is built: 31 fixed digits, 3 of the number, 6
    // fixed, the 3 again and a last digit make the 44 of a key. For 103 this gives the default
    // key.
    D.Chave = "3524061234567800019555001000000" + Numero + "100000" + Numero + "3";
    D.Duplicatas = "<dup><nDup>001</nDup><dVenc>2024-07-08</dVenc><vDup>15.00</vDup></dup>";
    Arquivos.push_back(Grava(Numero + ".xml", TextoXML(D)));
  }
  std::vector<int> Notas;
  int NotaAlheia = 0, TituloAlheio = 0;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TGeraNFSaidaPeloXML&>(Form);
    for (int I = 0; I < 3; ++I) {
      Confirma(F, "");
      DriverPeloXML::Clica(*F.BtnGrava);
      Notas.push_back(F.PkNotaGerada);
      // Drawing from both generators right after the first save does what another user's save
      // would do in between. Keys worked out in advance for the whole batch would run into these
      // two numbers; keys drawn at each save step over them.
      if (I == 0) {
        NotaAlheia = LeGenerator("G_NotaFiscalSaida");
        TituloAlheio = LeGenerator("G_TITULOPAGARRECEBER");
      }
    }
  });
  ASSERT_TRUE(GeraNFSaidaPelosXML(nullptr, Arquivos));
  ASSERT_EQ(Notas.size(), 3u);
  // Ascending keys mean that the invoices were numbered in the order of the files.
  EXPECT_TRUE(std::is_sorted(Notas.begin(), Notas.end()));
  EXPECT_EQ(Valor("select count(distinct PK) from NOTAFISCALSAIDA"), "3");
  // The number drawn by the other user must not turn up among the batch's invoices, nor, in the
  // next check, among its titles.
  EXPECT_EQ(std::count(Notas.begin(), Notas.end(), NotaAlheia), 0);
  EXPECT_EQ(Valor("select count(*) from TITULOPAGARRECEBER where PK = " + std::to_string(TituloAlheio)), "0");
  for (size_t I = 0; I < Notas.size(); ++I)
    EXPECT_EQ(Valor("select count(*) || '|' || min(t.DOCUMENTO) from TITULOPAGARRECEBER t join NOTAFISCALSAIDA n"
                    " on n.PK = t.FK_NOTAFISCALSAIDA where n.PK = " + std::to_string(Notas[I]) +
                    " and n.CHAVENFE = '3524061234567800019555001000000" + std::to_string(103 + I) + "100000" +
                    std::to_string(103 + I) + "3'"),
              "1|" + Valor("select lpad(CODIGONOTA, 6, '0') from NOTAFISCALSAIDA where PK = " +
                           std::to_string(Notas[I])))
        << I;
}

// The invoice form's "Gera Nota" entry opens the dialog and moves to the
// invoice it saved.
TEST_F(GeraNFSaidaPeloXML, MenuDaNotaVaiParaANotaGravada) {
  const std::string Arquivo = Grava("menu.xml", TextoXML(TDocumentoXML{}));
  // The two start from different values, so the final comparison cannot hold if either window
  // never opened.
  int Gravada = -1, Mostrada = 0;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& T = dynamic_cast<TCadNotaFiscalSaida&>(Form);
    // Set while the invoice form is already open, so that it applies to the next window, the one
    // the menu entry brings up.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& X = dynamic_cast<TGeraNFSaidaPeloXML&>(F);
      Confirma(X, Arquivo);
      DriverPeloXML::Clica(*X.BtnGrava);
      Gravada = X.PkNotaGerada;
    });
    // The button only opens its menu; the dialog comes up when the entry is chosen, and it has run
    // to its end when EscolheMenu returns.
    DriverPeloXML::Clica(*DriverPeloXML::Procura<TControl>(T, "BtnGeraNota"));
    EXPECT_TRUE(DriverPeloXML::EscolheMenu(T, "imArquivoXML"));
    // Read before the form closes, from the form's own data set, since the point is which invoice
    // the user is left looking at.
    Mostrada = T.DataSet().FieldByName("PK").AsInteger();
    T.Close();
  });
  AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
  EXPECT_NE(Gravada, 0);
  EXPECT_EQ(Mostrada, Gravada);
}

// A file rewritten after its summary was read is read again on confirming:
// the invoice is the new document's, not the one summarised.
TEST_F(GeraNFSaidaPeloXML, ArquivoReescritoDepoisDoResumoLidoDeNovo) {
  const std::string Arquivo = Grava("a.xml", TextoXML(TDocumentoXML{}));
  TDocumentoXML Outro;
  Outro.Chave = "35240612345678000195550010000005001000001033";
  Outro.NomeDestinatario = "OUTRO CLIENTE DO XML LTDA";
  Abre([&](TGeraNFSaidaPeloXML& F) {
    DriverPeloXML::Clica(*F.ECArquivoXML);
    DriverPeloXML::Digita(Arquivo);
    DriverPeloXML::Pressiona(Teclas::VK_TAB);
    EXPECT_EQ(F.ECFornecedorXML->Text(), "CLIENTE DO XML LTDA");
    // The same path gets another document after its summary has been shown. Confirma is then given
    // no path, so the file edit is not touched and nothing but the confirmation itself can bring
    // the new content in.
    Grava("a.xml", TextoXML(Outro));
    Confirma(F, "");
    ASSERT_TRUE(F.NotaAberta());
    // The key and the recipient's name are both checked, as each of them could have been kept from
    // the summary.
    EXPECT_EQ(F.cdsNotaFiscalSaida.FieldByName("CHAVENFE").AsString(), Outro.Chave);
    EXPECT_EQ(F.cdsNotaFiscalSaida.FieldByName("CalcNomeEntidade").AsString(), "OUTRO CLIENTE DO XML LTDA");
    CancelaESai(F);
  });
}

// The text layout is read as 4.00 with no summary and no preview.
TEST_F(GeraNFSaidaPeloXML, ArquivoTextoSemResumo) {
  const std::string Arquivo = std::string(KV_PASTA_FIXTURES) + "/fiscal/nfe/venda-4.00.txt";
  Roteiro.Responde("Sim");
  Abre([&](TGeraNFSaidaPeloXML& F) {
    Confirma(F, Arquivo);
    EXPECT_EQ(F.ECFornecedorXML->Text(), "");
    EXPECT_EQ(F.ECOperacaoXML->Text(), "");
    ASSERT_TRUE(F.NotaAberta());
    // The ampersand has to arrive as a plain character: the text layout has no XML escapes.
    EXPECT_EQ(F.cdsNotaFiscalSaida.FieldByName("CalcNomeEntidade").AsString(), "CLIENTE & CIA LTDA");
    EXPECT_EQ(F.cdsItensNotaFiscalSaida.RecordCount(), 2);
    EXPECT_EQ(F.MMXml->Text(), "");
    DriverPeloXML::Clica(*F.BtnCancela);
    EXPECT_FALSE(F.NotaAberta());
    DriverPeloXML::Clica(*F.BtnSair);
  });
}

}  // namespace

namespace {

// Every occurrence of De in Texto replaced by Para.
std::string Troca(std::string Texto, const std::string& De, const std::string& Para) {
  // The search goes on behind the text just put in. Many calls replace a fragment by itself plus
  // something more, such as indTot by indTot and a DI group; starting again at P would find the
  // same fragment for ever. De must not be empty, since an empty text is found at any position.
  // Where De does not occur the text comes back unchanged.
  for (size_t P = Texto.find(De); P != std::string::npos; P = Texto.find(De, P + Para.size()))
    Texto.replace(P, De.size(), Para);
  return Texto;
}

// The items of a generated invoice completed on the tab "Itens da Nota".
class GeraNFSaidaPeloXMLItens : public GeraNFSaidaPeloXML {
protected:
  void SetUp() override {
    // The base rows come first, because the ones below refer to company group 1 and product 1.
    GeraNFSaidaPeloXML::SetUp();
    // Unit CX converts to the stock unit by a factor of 12, multiplied, so 10 boxes are 120 units.
    // Unit PC exists but has no conversion. Product 1 controls stock, without which there would be
    // no stock quantity to work out or to type.
    Sessao.Executa({
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (6, 1, 'CX', 'Caixa', 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (7, 1, 'PC', 'Peça', 'N')",
        "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO)"
        " values (1, 1, 6, 12, 'M')",
        "update PRODUTOS set CONTROLAESTOQUE = 'S' where PK = 1",
    });
  }
  // The items tab shown, then its "Altera".
  static void Altera(TGeraNFSaidaPeloXML& F) {
    // The button belongs to the items tab, so that page is shown first. The click acts on the
    // current item: tests that mean another one move to it before.
    F.PCNFe->SetActivePage(DriverPeloXML::Procura<TTabSheet>(F, "TSItensNota"));
    DriverPeloXML::Clica(*DriverPeloXML::Procura<TControl>(F, "BtnAlteraItensNota"));
  }
  static void GravaItem(TGeraNFSaidaPeloXML& F) {
    // A refused item stays in edit mode, and the click itself reports nothing. Callers that care
    // check BarraItens->Modo(), which is 0 once the item has been taken.
    DriverPeloXML::Clica(*DriverPeloXML::Procura<TControl>(F, "BtnGravaItensNota"));
  }
};

// A unit converting to the stock unit gives the stock quantity by the
// procedure and keeps its edit disabled; a unit without conversion wants
// it typed; without stock control it is 0 and not typed.
TEST_F(GeraNFSaidaPeloXMLItens, QuantidadeEstoquePelaUnidade) {
  // The three cases give 10 x 12 = 120 with the edit closed, 0 with the edit open for typing, and
  // 0 with the edit closed for a product without stock control. The unit is the same in the last
  // two, so the difference comes from the product alone.
  const struct {
    const char* Unidade;
    bool ControlaEstoque;
    double Estoque;
    bool Digitavel;
  } Casos[] = {{"CX", true, 120, false}, {"PC", true, 0, true}, {"PC", false, 0, false}};
  int Indice = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Unidade) + (C.ControlaEstoque ? " controla" : " sem controle"));
    Sessao.Executa({std::string("update PRODUTOS set CONTROLAESTOQUE = '") + (C.ControlaEstoque ? "S" : "N") +
                    "' where PK = 1"});
    // Only uCom is changed, as the conversion starts from the commercial unit. The index keeps the
    // file names of the cases apart.
    const std::string Arquivo =
        Grava("un" + std::to_string(Indice++) + ".xml", Troca(TextoXML(TDocumentoXML{}), "<uCom>UN</uCom>",
                                                              std::string("<uCom>") + C.Unidade + "</uCom>"));
    Abre([&](TGeraNFSaidaPeloXML& F) {
      Confirma(F, Arquivo);
      ASSERT_TRUE(F.NotaAberta());
      EXPECT_DOUBLE_EQ(F.cdsItensNotaFiscalSaida.FieldByName("QUANTIDADEESTOQUE").AsFloat(), C.Estoque);
      Altera(F);
      // The edit is checked in edit mode, the only state in which it could be open for typing at
      // all.
      EXPECT_EQ(F.DBENQuantidadeEstoque->Enabled(), C.Digitavel);
      if (C.Digitavel) {
        DriverPeloXML::Clica(*F.DBENQuantidadeEstoque);
        DriverPeloXML::Digita("7");
        DriverPeloXML::Pressiona(Teclas::VK_TAB);
      }
      GravaItem(F);
      // Read again after the item is saved: the 7 typed must be kept, and a quantity worked out
      // must not be changed by saving.
      EXPECT_DOUBLE_EQ(F.cdsItensNotaFiscalSaida.FieldByName("QUANTIDADEESTOQUE").AsFloat(),
                       C.Digitavel ? 7 : C.Estoque);
      CancelaESai(F);
    });
  }
}

// The product of an item without barcode is taken by its code only when
// the store takes the supplier's code as its own.
TEST_F(GeraNFSaidaPeloXMLItens, ProdutoPeloCodigoDoFornecedor) {
  // A barcode of eight zeros has to be treated like "SEM GTIN", as no barcode at all. Each of the
  // two is tried with setting "B", where the code is not used and no product is found, and with
  // "C", where code p-1 leads to grid 1.
  const struct {
    const char* Destino;
    const char* Ean;
    int Grade;
  } Casos[] = {{"B", "SEM GTIN", 0}, {"C", "SEM GTIN", 1}, {"B", "00000000", 0}, {"C", "00000000", 1}};
  int Indice = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Destino) + " " + C.Ean);
    Sessao.Executa({std::string("update CONFIGURACAOGERAL set DESTINOCODPRODIMPORTAXML = '") + C.Destino +
                    "' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    TDocumentoXML D;
    D.Itens = {std::string("<cProd>p-1</cProd><cEAN>") + C.Ean + "</cEAN>"};
    const std::string Arquivo = Grava("cod" + std::to_string(Indice++) + ".xml", TextoXML(D));
    Abre([&](TGeraNFSaidaPeloXML& F) {
      Confirma(F, Arquivo);
      ASSERT_TRUE(F.NotaAberta());
      EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("FK_GRADEPRODUTOS").AsInteger(), C.Grade);
      EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("CalcCodigoBarra").AsString(), "");
      // The button that registers a product is open exactly when the item has none, so the same
      // case value decides both checks.
      EXPECT_EQ(F.BtnInclueProduto->Enabled(), C.Grade == 0);
      CancelaESai(F);
    });
  }
}

// Another group's product is never taken, neither by its barcode nor by
// its code.
TEST_F(GeraNFSaidaPeloXMLItens, ProdutoDeOutroGrupoNaoEncontrado) {
  // The product is moved to group 2 and taken off the company. Setting "C" allows the search by
  // code as well, so with both ways open it is the group that keeps the product from being found.
  Sessao.Executa({"insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'OUTRO')",
                  "update PRODUTOS set FK_EMPRESAS = null, FK_GRUPOEMPRESAS = 2 where PK = 1",
                  "update CONFIGURACAOGERAL set DESTINOCODPRODIMPORTAXML = 'C' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  int Indice = 0;
  for (const char* Ean : {"7891234567895", "SEM GTIN"}) {
    SCOPED_TRACE(Ean);
    TDocumentoXML D;
    D.Itens = {std::string("<cProd>p-1</cProd><cEAN>") + Ean + "</cEAN>"};
    const std::string Arquivo = Grava("outro" + std::to_string(Indice++) + ".xml", TextoXML(D));
    Abre([&](TGeraNFSaidaPeloXML& F) {
      Confirma(F, Arquivo);
      ASSERT_TRUE(F.NotaAberta());
      EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("FK_GRADEPRODUTOS").AsInteger(), 0);
      CancelaESai(F);
    });
  }
}

// "Grava" stops on the first item without product, unit or nature, with
// that item current on the items tab; natures checked first (the last case
// takes them from the operation).
TEST_F(GeraNFSaidaPeloXMLItens, ItemIncompletoParaAGravacao) {
  // Each case spoils one thing and leaves the rest in order: an unknown product, an unregistered
  // unit, and an operation without natures. The last has to stay last, because its update empties
  // the operation's natures for whatever comes after it.
  const struct {
    std::vector<std::string> Sql;
    std::string Item, Mensagem;
  } Casos[] = {
      {{}, "<cProd>X-9</cProd><cEAN>SEM GTIN</cEAN>", "Produto não determinado."},
      {{}, "<cProd>p-1</cProd><cEAN>7891234567895</cEAN>", "Unidade de Medida não determinada."},
      {{"update OPNOTAFISCAL set FK_NATUREZACONSUMIDOR = null, FK_NATUREZAESTADUALSTRIB = null,"
        " FK_NATUREZAINTERESTADUAL = null, FK_NATUREZAINTERESTADUALSTRIB = null, FK_NATUREZAINTERNACIONAL = null,"
        " FK_NATUREZALOCAL = null, FK_NATUREZAZFM = null where PK = 40"},
       "<cProd>p-1</cProd><cEAN>7891234567895</cEAN>", "Natureza Fiscal não determinada."},
  };
  int Indice = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    Sessao.Executa(C.Sql);
    TDocumentoXML D;
    D.Chave = "3524061234567800019555001000000" + std::to_string(200 + Indice) + "1000001033";
    // The first item is always a good one, so stopping on item 2 shows that the check goes through
    // the items and does not merely look at the current one.
    D.Itens = {"<cProd>p-1</cProd><cEAN>7891234567895</cEAN>", C.Item};
    std::string Texto = TextoXML(D);
    // The second item in a unit the store does not have.
    if (C.Mensagem.starts_with("Unidade")) {
      // The text is cut at the second item so that only that one gets the unit KG. Replacing it in
      // the whole document would spoil the first item too, and "Grava" would stop there.
      const size_t Segundo = Texto.find("<det nItem=\"2\">");
      Texto = Texto.substr(0, Segundo) + Troca(Texto.substr(Segundo), "<uCom>UN</uCom>", "<uCom>KG</uCom>");
    }
    const std::string Arquivo = Grava("inc" + std::to_string(Indice++) + ".xml", Texto);
    EXPECT_EQ(Abre([&](TGeraNFSaidaPeloXML& F) {
                Confirma(F, Arquivo);
                ASSERT_TRUE(F.NotaAberta());
                // The count is taken after confirming, so that only messages of the saving are
                // searched.
                const size_t Antes = Roteiro.Textos().size();
                DriverPeloXML::Clica(*F.BtnGrava);
                EXPECT_TRUE(Mostrou(C.Mensagem, Antes));
                // Without natures in the operation the first item already lacks one; in the other
                // cases item 1 is complete and item 2 is where the saving stops.
                EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("CODITEM").AsInteger(), C.Mensagem.starts_with("Natureza") ? 1 : 2);
                EXPECT_EQ(F.PCNFe->ActivePage()->Name(), "TSItensNota");
                CancelaESai(F);
              }),
              0);
  }
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALSAIDA"), "0");
}

}  // namespace

namespace {

// Product 1 controls batches, moved by nature 60's first stock posting;
// batches A (balance 4) and B (balance 8) in stock 1.
class GeraNFSaidaPeloXMLLotes : public GeraNFSaidaPeloXMLItens {
protected:
  void SetUp() override {
    GeraNFSaidaPeloXMLItens::SetUp();
    // The nature is linked to a stock operation and the product set to control batches; the dialog
    // asks for batches on this pair. The entries of 4 and 8 match the balances of the two batches.
    Sessao.Executa({
        "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (1, 1, 1, 'LOJA', 'S')",
        "insert into OPFISICAESTOQUE (PK, FK_ESTOQUELCTO1, PRIMEIROLANCAMENTO, PERMITENEGATPRIMEIRO, PERMITENEGATSEGUNDO)"
        " values (1, 1, 'S', 'S', 'S')",
        "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 1 where PK = 60",
        "update PRODUTOS set CONTROLALOTEPRODUTO = 'S' where PK = 1",
        "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, VALIDADE, SALDO) values"
        " (1, 1, 1, 'A', '2026-03-31', 4)",
        "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, VALIDADE, SALDO) values"
        " (2, 1, 1, 'B', '2026-01-31', 8)",
        "insert into MOVTOLOTEPRODUTO (PK, FK_ESTOQUE, FK_LOTEPRODUTO, ENTRADASAIDA, QUANTIDADE, ORDEMLANCAMENTO)"
        " values (901, 1, 1, 'E', 4, 1)",
        "insert into MOVTOLOTEPRODUTO (PK, FK_ESTOQUE, FK_LOTEPRODUTO, ENTRADASAIDA, QUANTIDADE, ORDEMLANCAMENTO)"
        " values (902, 1, 2, 'E', 8, 1)",
    });
  }
  // A batch row typed in the batch dialog: the batch, then its quantity.
  static void Lote(TManLoteProduto& F, const char* Numero, double Quantidade) {
    // The dialog may already have started a new row by itself, for instance for the quantity still
    // left. The include button is then skipped, as the row being edited is the one to fill.
    if (!F.KvToolBarDetalhe->EditandoItem()) DriverPeloXML::Clica(*DriverPeloXML::Procura<TControl>(F, "BtnInclue"));
    // The text is set by program and not typed, so the edit is never left by the user. Its exit
    // handler is called by hand so that what it does on leaving takes place before the quantity is
    // set.
    F.DBLCLoteProduto->AtribuiTextoELocaliza(Numero);
    F.DBLCLoteProduto->OnExit(F.DBLCLoteProduto);
    F.Linhas.FieldByName("QUANTIDADE").SetAsFloat(Quantidade);
    DriverPeloXML::Clica(*DriverPeloXML::Procura<TControl>(F, "BtnGravaItem"));
  }
};

// An item of 3 without batches stops "Grava"; batches of 1.5 and 1.5 typed
// in the batch dialog let it save them with the item.
TEST_F(GeraNFSaidaPeloXMLLotes, LotesConferidosNaGravacao) {
  // The commercial and the taxable quantity are changed together. Were qTrib left at 10, the item
  // would describe two different quantities in the same unit.
  const std::string Arquivo =
      Grava("lotes.xml", Troca(Troca(TextoXML(TDocumentoXML{}), "<qCom>10.0000</qCom>", "<qCom>3.0000</qCom>"),
                               "<qTrib>10.0000</qTrib>", "<qTrib>3.0000</qTrib>"));
  const int Pk = Abre([&](TGeraNFSaidaPeloXML& F) {
    Confirma(F, Arquivo);
    ASSERT_TRUE(F.NotaAberta());
    EXPECT_TRUE(F.ItemControlaLote());
    const size_t Antes = Roteiro.Textos().size();
    // The first attempt, made without batches, must be refused and must leave the invoice open, so
    // that the same invoice can be completed and saved below.
    DriverPeloXML::Clica(*F.BtnGrava);
    EXPECT_TRUE(Mostrou("Quantidade dos Lotes diferente da Quantidade do Item.", Antes));
    ASSERT_TRUE(F.NotaAberta());
    Altera(F);
    EXPECT_TRUE(F.BtnLotes->Enabled());
    // The action for the batch dialog is set before the click that opens it. 1.5 and 1.5 make up
    // the 3 of the item, and both are within the balances of 4 and 8.
    Janelas.QuandoAbrir([](TCustomForm& Form) {
      auto& L = dynamic_cast<TManLoteProduto&>(Form);
      Lote(L, "A", 1.5);
      Lote(L, "B", 1.5);
      L.Confirma();
    });
    DriverPeloXML::Clica(*F.BtnLotes);
    // The item goes first: the invoice is saved only after the item in edit has been taken with
    // its batches.
    GravaItem(F);
    DriverPeloXML::Clica(*F.BtnGrava);
  });
  ASSERT_NE(Pk, 0);
  EXPECT_EQ(Valor("select list(L.NUMERO || '=' || M.QUANTIDADE, ' ') from MOVTOLOTEPRODUTO M join LOTEPRODUTO L on"
                  " L.PK = M.FK_LOTEPRODUTO join ITENSNOTAFISCALSAIDA I on I.PK = M.FK_ITENSNOTAFISCALSAIDA where"
                  " I.FK_NOTAFISCALSAIDA = " + std::to_string(Pk)),
            "A=1.500000 B=1.500000");
}

// Each item is checked by its own product: with the first item, of product
// 3 without batches, current, the second, of product 1, still wants its
// batches, and "Grava" stops on it.
TEST_F(GeraNFSaidaPeloXMLLotes, LotesDeCadaItemPeloSeuProduto) {
  // Product 3 is like product 1 except that it does not control batches. Its barcode is its own,
  // so both items are found and nothing but the batches can stop the saving.
  Sessao.Executa({"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS,"
                  " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, CONTROLAESTOQUE) values (3, 'X-9', 'ARRUELA', 'S', 1, 1, 5, 5,"
                  " 'S')",
                  "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO, CODIGOBARRA)"
                  " values (3, 3, 'X-9', 'ARRUELA', 'S', '7891234567901')"});
  TDocumentoXML D;
  D.Itens = {"<cProd>x-9</cProd><cEAN>7891234567901</cEAN>", "<cProd>p-1</cProd><cEAN>7891234567895</cEAN>"};
  EXPECT_EQ(Abre([&](TGeraNFSaidaPeloXML& F) {
              Confirma(F, Grava("dois.xml", TextoXML(D)));
              ASSERT_TRUE(F.NotaAberta());
              // Makes sure that the cursor is on the item without batch control. Only then does
              // the refusal further down prove that each item was judged by its own product and
              // not by the current one.
              ASSERT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("FK_GRADEPRODUTOS").AsInteger(), 3);
              EXPECT_FALSE(F.ItemControlaLote());
              const size_t Antes = Roteiro.Textos().size();
              DriverPeloXML::Clica(*F.BtnGrava);
              EXPECT_TRUE(Mostrou("Quantidade dos Lotes diferente da Quantidade do Item.", Antes));
              // The cursor has been moved to the item that lacks its batches, so the user sees
              // which one it is.
              EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("CODITEM").AsInteger(), 2);
              EXPECT_TRUE(F.NotaAberta());
              CancelaESai(F);
            }),
            0);
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALSAIDA"), "0");
}

// Batches of 1.5 and 1.4 for an item of 3, quantities of three decimals:
// the batch dialog does not confirm them and, cancelled, keeps none; "Grava"
// then refuses the item and saves nothing.
TEST_F(GeraNFSaidaPeloXMLLotes, LotesQueNaoSomamAQuantidadeRecusados) {
  // Three decimals for quantities, so that the 0.1 missing from 1.5 + 1.4 = 2.9 is well within
  // what is compared and cannot be rounded away.
  Sessao.Executa({"update CONFIGURACAOLOJA set CASASDECIMAISQTDESAIDA = 3 where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  const std::string Arquivo =
      Grava("lotes14.xml", Troca(Troca(TextoXML(TDocumentoXML{}), "<qCom>10.0000</qCom>", "<qCom>3.0000</qCom>"),
                                 "<qTrib>10.0000</qTrib>", "<qTrib>3.0000</qTrib>"));
  EXPECT_EQ(Abre([&](TGeraNFSaidaPeloXML& F) {
              Confirma(F, Arquivo);
              ASSERT_TRUE(F.NotaAberta());
              Altera(F);
              ASSERT_TRUE(F.BtnLotes->Enabled());
              bool FicouAberto = false;
              Janelas.QuandoAbrir([&](TCustomForm& Form) {
                auto& L = dynamic_cast<TManLoteProduto&>(Form);
                Lote(L, "A", 1.5);
                Lote(L, "B", 1.4);
                // The row started for the 0.1 left is given up.
                if (L.KvToolBarDetalhe->EditandoItem())
                  DriverPeloXML::Clica(*DriverPeloXML::Procura<TControl>(L, "BtnCancelaItem"));
                // Two rows are left once the started third one is cancelled, so the total under
                // test is 2.9.
                EXPECT_EQ(L.Linhas.RecordCount(), 2);
                const size_t Antes = Roteiro.Textos().size();
                L.Confirma();
                EXPECT_TRUE(Mostrou("Total dos lotes diferente da quantidade do Lançamento.", Antes));
                // No modal result means that the dialog refused to close. The value is kept in a
                // variable and checked outside, after the dialog has gone.
                FicouAberto = L.ModalResult() == mrNone;
                Roteiro.Responde("Sim");
                DriverPeloXML::Clica(*DriverPeloXML::Procura<TControl>(L, "BtnCancela"));
              });
              DriverPeloXML::Clica(*F.BtnLotes);
              EXPECT_TRUE(FicouAberto);
              // Cancelling gives up the rows typed in the dialog as a whole; the item is left as
              // if no batch had ever been entered.
              EXPECT_EQ(F.cdsMovtoLoteProduto.RecordCount(), 0);
              GravaItem(F);
              const size_t Antes = Roteiro.Textos().size();
              DriverPeloXML::Clica(*F.BtnGrava);
              EXPECT_TRUE(Mostrou("Quantidade dos Lotes diferente da Quantidade do Item.", Antes));
              EXPECT_TRUE(F.NotaAberta());
              CancelaESai(F);
            }),
            0);
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALSAIDA"), "0");
}

// The nature lookup of an exit invoice lists the natures of the customer's
// place only: "5" in the company's state, "7" abroad.
TEST_F(GeraNFSaidaPeloXMLItens, NaturezasPeloLocalDoCliente) {
  // With nature 60 there is now one nature each beginning with 5, 6 and 7, so a lookup that did
  // not filter would show codes of the wrong place. The entity abroad has no document number and
  // is found by its name.
  Sessao.Executa({
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
      " values (61, 1, '6.102', 'S', 'S')",
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
      " values (62, 1, '7.102', 'S', 'S')",
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES)"
      " select 11, 11, 'BUYER ABROAD INC', 'S', 1, PK from PAISES where CODIGOBACEN = 2496",
  });
  TDocumentoXML Exterior;
  Exterior.Destinatario = "<idEstrangeiro>A1</idEstrangeiro>";
  Exterior.NomeDestinatario = "BUYER ABROAD INC";
  Exterior.Chave = "35240612345678000195550010000003001000001033";
  const struct {
    TDocumentoXML Documento;
    std::string Prefixo;
  } Casos[] = {{TDocumentoXML{}, "5"}, {Exterior, "7"}};
  int Indice = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Prefixo);
    const std::string Arquivo = Grava("nat" + std::to_string(Indice++) + ".xml", TextoXML(C.Documento));
    Abre([&](TGeraNFSaidaPeloXML& F) {
      Confirma(F, Arquivo);
      ASSERT_TRUE(F.NotaAberta());
      Altera(F);
      // The lookup is given the focus first, then its search button is used, which fills the list
      // the loop reads.
      F.FocusControl(F.DBLCBNatureza->Edit());
      DriverPeloXML::Clica(*F.DBLCBNatureza->BotaoConsulta());
      std::vector<std::string> Codigos;
      TKvClientDataSet& D = F.DBLCBNatureza->Dados();
      for (D.First(); !D.Eof(); D.Next()) Codigos.push_back(D.FieldByName("CODIGONATUREZA").AsString());
      // An empty list would pass the loop below without a single comparison.
      ASSERT_FALSE(Codigos.empty());
      for (const std::string& Codigo : Codigos) EXPECT_EQ(Codigo.substr(0, 1), C.Prefixo) << Codigo;
      // This "Sim" is for the item, which is still in edit mode; CancelaESai gives its own for the
      // invoice.
      Roteiro.Responde("Sim");
      DriverPeloXML::Pressiona(Teclas::VK_ESCAPE);
      CancelaESai(F);
    });
  }
}

// The header's edge cases: freight by modFrete, no delivery row without
// entrega/xLgr, no title (and its history disabled) without duplicates,
// no taxable unit or quantity when uTrib is uCom.
TEST_F(GeraNFSaidaPeloXML, FreteEntregaETituloDoCabecalho) {
  Sessao.Executa(
      {"insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM)"
       " values (6, 1, 'CX', 'Caixa', 'S')"});
  // The last case taxed by the box: its unit, quantity and value taken.
  const struct {
    const char* ModFrete;
    int TipoFrete;
    bool Entrega;
    std::string Tributavel;
  } Casos[] = {{"0", 1, true, "0|-|-"},
               {"2", 3, false, "0|-|-"},
               {"3", 9, false, "0|-|-"},
               {"4", 9, false, "6|2.000000|7.500000"}};
  int Indice = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.ModFrete);
    TDocumentoXML D;
    D.ModFrete = C.ModFrete;
    // A key for each case, as these invoices are saved and a repeated key would be refused.
    D.Chave = "3524061234567800019555001000000" + std::to_string(400 + Indice) + "1000001033";
    std::string Texto = TextoXML(D);
    if (C.Tributavel != "0|-|-")
      Texto = Troca(Texto, "<uTrib>UN</uTrib><qTrib>10.0000</qTrib><vUnTrib>1.5000000000</vUnTrib>",
                    "<uTrib>CX</uTrib><qTrib>2.0000</qTrib><vUnTrib>7.5000000000</vUnTrib>");
    // The delivery group is put in front of the first det, where the layout has it, after dest. It
    // carries a street, without which no delivery row is expected.
    if (C.Entrega)
      Texto = Troca(Texto, "<det nItem=\"1\">",
                    "<entrega><CNPJ>11222333000181</CNPJ><xLgr>Rua da Entrega</xLgr><nro>5</nro><xBairro>Centro"
                    "</xBairro><cMun>3550308</cMun><xMun>Sao Paulo</xMun><UF>SP</UF></entrega><det nItem=\"1\">");
    const std::string Arquivo = Grava("frete" + std::to_string(Indice++) + ".xml", Texto);
    const int Pk = Abre([&](TGeraNFSaidaPeloXML& F) {
      Confirma(F, Arquivo);
      ASSERT_TRUE(F.NotaAberta());
      // No duplicates in the document, so there is no title that a history could describe.
      EXPECT_FALSE(F.DbLCBHistorico->Edit()->Enabled());
      DriverPeloXML::Clica(*F.BtnGrava);
    });
    ASSERT_NE(Pk, 0);
    const std::string Nota = std::to_string(Pk);
    EXPECT_EQ(Valor("select FK_TIPOFRETE from NOTAFISCALSAIDA where PK = " + Nota), std::to_string(C.TipoFrete));
    // max() returns one row even when nothing matches, so a missing delivery address comes out as
    // "-" and not as an empty result.
    EXPECT_EQ(Valor("select coalesce(max(ENDERECO), '-') from ENDERECOSNFSAIDA where FK_TIPOENDERECO = 4 and"
                    " FK_NOTAFISCALSAIDA = " + Nota),
              C.Entrega ? "Rua da Entrega" : "-");
    EXPECT_EQ(Valor("select count(*) from TITULOPAGARRECEBER where FK_NOTAFISCALSAIDA = " + Nota), "0");
    // Joining an empty text turns the number into text, so that coalesce can put "-" in its place.
    // For the case taxed by the box the unit is key 6 and 2 boxes at 7.50 make the same 15.00 as
    // 10 units at 1.50.
    EXPECT_EQ(
        Valor("select coalesce(FK_UNIDADETRIBUTAVEL, 0) || '|' || coalesce(QUANTIDADETRIBUTAVEL || '', '-') || '|' ||"
              " coalesce(VALORUNITARIOTRIBUTAVEL || '', '-') from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " +
              Nota),
        C.Tributavel);
    // No trailer in the document: none on the invoice.
    EXPECT_EQ(Valor("select coalesce(PLACAREBOQUE, '-') from NOTAFISCALSAIDA where PK = " + Nota), "-");
  }
}

// In a batch the key saved is forgotten once the next file is confirmed.
TEST_F(GeraNFSaidaPeloXML, OutroArquivoConfirmadoEsqueceANotaGravada) {
  TDocumentoXML Segundo;
  Segundo.Chave = "35240612345678000195550010000005001000001033";
  const std::vector<std::string> Arquivos{Grava("a.xml", TextoXML(TDocumentoXML{})), Grava("b.xml", TextoXML(Segundo))};
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TGeraNFSaidaPeloXML&>(Form);
    Confirma(F, "");
    DriverPeloXML::Clica(*F.BtnGrava);
    // PkNotaGerada holds the key of the first file until the second is confirmed. Cleared then, it
    // cannot pass for the key of an invoice that is afterwards dropped.
    EXPECT_NE(F.PkNotaGerada, 0);
    Confirma(F, "");
    EXPECT_EQ(F.PkNotaGerada, 0);
    Roteiro.Responde("Sim");
    DriverPeloXML::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_FALSE(F.NotaAberta());
    DriverPeloXML::Clica(*F.BtnSair);
  });
  // True although the second invoice was dropped: the batch had reached its last file when the
  // dialog was left. LoteDeArquivos leaves on the first file and gets false.
  EXPECT_TRUE(GeraNFSaidaPelosXML(nullptr, Arquivos));
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALSAIDA"), "1");
}

}  // namespace

namespace {

// A customer the database refuses: "Erro na gravação dos dados.", the
// invoice still open and its customer still to be included.
TEST_F(GeraNFSaidaPeloXML, EntidadeRecusadaMantemANota) {
  // The trigger makes the database itself refuse any new entity, which happens after whatever the
  // dialog checks on its own. Position 99 places it behind triggers of lower positions.
  Sessao.Executa({"create exception E_ENTIDADE_RECUSADA 'recusada'",
                  "create trigger T_ENTIDADE_RECUSADA for ENTIDADES active before insert position 99 as begin"
                  " exception E_ENTIDADE_RECUSADA; end"});
  TDocumentoXML D;
  D.Destinatario = "<CNPJ>11444777000161</CNPJ>";
  D.NomeDestinatario = "CLIENTE NOVO LTDA";
  const std::string Arquivo = Grava("recusada.xml", TextoXML(D));
  EXPECT_EQ(Abre([&](TGeraNFSaidaPeloXML& F) {
              Confirma(F, Arquivo);
              ASSERT_TRUE(F.NotaAberta());
              DriverPeloXML::Clica(*F.BtnIncluirEntidade);
              // The failure is reported, and the state from before the attempt is kept: the
              // invoice has no customer key and the button is still open, so the user can try
              // again or choose someone else.
              EXPECT_TRUE(Mostrou("Erro na gravação dos dados."));
              EXPECT_TRUE(F.NotaAberta());
              EXPECT_TRUE(F.BtnIncluirEntidade->Enabled());
              EXPECT_EQ(F.cdsNotaFiscalSaida.FieldByName("FK_ENTIDADES").AsInteger(), 0);
              CancelaESai(F);
            }),
            0);
  EXPECT_EQ(Valor("select count(*) from ENTIDADES where NOME = 'CLIENTE NOVO LTDA'"), "0");
}

// The stock quantity of an item with batches typed again: its batches are
// dropped and the batch dialog opens on the new quantity.
TEST_F(GeraNFSaidaPeloXMLLotes, QuantidadeEstoqueMudadaRefazOsLotes) {
  // Unit PC has no conversion, so the stock quantity is typed by hand. This is the only way for it
  // to change while the item is being edited.
  const std::string Arquivo =
      Grava("pc.xml", Troca(TextoXML(TDocumentoXML{}), "<uCom>UN</uCom>", "<uCom>PC</uCom>"));
  Abre([&](TGeraNFSaidaPeloXML& F) {
    Confirma(F, Arquivo);
    ASSERT_TRUE(F.NotaAberta());
    Altera(F);
    ASSERT_TRUE(F.DBENQuantidadeEstoque->Enabled());
    DriverPeloXML::Clica(*F.DBENQuantidadeEstoque);
    // Set before the typing, because the batch dialog opens when the Tab leaves the quantity.
    // Batches of 2 and 3 make up the 5 typed.
    Janelas.QuandoAbrir([](TCustomForm& Form) {
      auto& L = dynamic_cast<TManLoteProduto&>(Form);
      Lote(L, "A", 2);
      Lote(L, "B", 3);
      L.Confirma();
    });
    DriverPeloXML::Digita("5");
    DriverPeloXML::Pressiona(Teclas::VK_TAB);
    EXPECT_EQ(F.cdsMovtoLoteProduto.RecordCount(), 2);
    // Typed again: the two rows dropped, the dialog opened on 4.
    TDecimal Pedida;
    // Starts at -1, a value that a row count cannot have, so the expected 0 proves that the second
    // dialog really opened.
    int Linhas = -1;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& L = dynamic_cast<TManLoteProduto&>(Form);
      Pedida = L.Quantidade;
      Linhas = L.Linhas.RecordCount();
      Lote(L, "A", 4);
      L.Confirma();
    });
    DriverPeloXML::Clica(*F.DBENQuantidadeEstoque);
    F.DBENQuantidadeEstoque->SelectAll();
    DriverPeloXML::Digita("4");
    DriverPeloXML::Pressiona(Teclas::VK_TAB);
    // The dialog has to ask for the new quantity and start without rows. If the old 2 and 3 were
    // kept, the 4 entered here would come on top of them and the total would never fit.
    EXPECT_EQ(Pedida, TDecimal(4, 0));
    EXPECT_EQ(Linhas, 0);
    EXPECT_EQ(F.cdsMovtoLoteProduto.RecordCount(), 1);
    GravaItem(F);
    CancelaESai(F);
  });
}

}  // namespace

namespace {

// The import declaration: from the items' DI groups on an entry import
// operation only, one row with the last item's number and places, the
// AFRMM and customs expenses summed and the AFRMM shared over the items.
TEST_F(GeraNFSaidaPeloXML, DeclaracaoImportacaoSoNaEntrada) {
  Sessao.Executa({
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, OPERACAOIMPORTACAO, EMISSAOEMNOTAPROPRIA) values (41, 41,"
      " 'IMPORTACAO', 'E', 1, 1, 1, 'F', 'S', 'S')",
      "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES)"
      " select 11, 11, 'SUPPLIER ABROAD INC', 'S', 1, PK from PAISES where CODIGOBACEN = 2496",
  });
  // Both declarations have the same dates, AFRMM of 10.00 and addition; only the number and the
  // place differ. They are thus the two values that can show which item's declaration was used.
  const auto Di = [](const char* Numero, const char* Local) {
    return std::string("<DI><nDI>") + Numero + "</nDI><dDI>2024-05-01</dDI><xLocDesemb>" + Local +
           "</xLocDesemb><UFDesemb>SP</UFDesemb><dDesemb>2024-05-02</dDesemb><tpViaTransp>1</tpViaTransp>"
           "<vAFRMM>10.00</vAFRMM><tpIntermedio>1</tpIntermedio><cExportador>EXP</cExportador><adi><nAdicao>1"
           "</nAdicao><nSeqAdic>1</nSeqAdic><cFabricante>FAB</cFabricante></adi></DI>";
  };
  TDocumentoXML D;
  D.Destinatario = "<idEstrangeiro>S1</idEstrangeiro>";
  D.NomeDestinatario = "SUPPLIER ABROAD INC";
  D.Municipio = "<cMun>9999999</cMun><xMun>Miami</xMun><UF>EX</UF>";
  D.Pais = "<cPais>2496</cPais><xPais>ESTADOS UNIDOS</xPais>";
  // The second item has no product. That does not matter here, as the invoices are read and
  // cancelled but not saved.
  D.Itens = {"<cProd>p-1</cProd><cEAN>7891234567895</cEAN>", "<cProd>X-9</cProd><cEAN>SEM GTIN</cEAN>"};
  std::string Texto = TextoXML(D);
  // Each item's declaration after its total flag, its import tax with customs expenses.
  for (const auto& [Item, Numero, Local] : {std::tuple{"1", "24/0000001-1", "SANTOS"},
                                            {"2", "24/0000002-2", "PARANAGUA"}}) {
    // The position is looked up anew for each item, because the text has grown by what was put
    // into the one before. The changes are limited to this det, since Troca would otherwise give
    // both items the same declaration.
    const size_t Inicio = Texto.find(std::string("<det nItem=\"") + Item + "\">");
    const size_t Fim = Texto.find("</det>", Inicio);
    std::string Det = Texto.substr(Inicio, Fim - Inicio);
    Det = Troca(Det, "<indTot>1</indTot>", std::string("<indTot>1</indTot>") + Di(Numero, Local));
    Det = Troca(Det, "<PIS>", "<II><vBC>15.00</vBC><vDespAdu>5.00</vDespAdu><vII>1.50</vII><vIOF>0.00</vIOF></II><PIS>");
    Texto = Texto.substr(0, Inicio) + Det + Texto.substr(Fim);
  }
  // The same document is read under both operations. As an exit its declarations are left out; as
  // an import entry the two are merged into one row.
  const struct {
    const char* Operacao;
    int Declaracoes;
  } Casos[] = {{"40", 0}, {"41", 1}};
  int Indice = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Operacao);
    const std::string Arquivo = Grava("di" + std::to_string(Indice++) + ".xml", Texto);
    Abre([&](TGeraNFSaidaPeloXML& F) {
      DriverPeloXML::Clica(*F.ECArquivoXML);
      F.ECArquivoXML->SelectAll();
      DriverPeloXML::Digita(Arquivo);
      DriverPeloXML::Pressiona(Teclas::VK_TAB);
      Digita(*F.DbLCBOpNotaFiscal, C.Operacao);
      Roteiro.Responde("Sim");
      DriverPeloXML::Clica(*F.BtnConfirma);
      ASSERT_TRUE(F.NotaAberta());
      TKvClientDataSet& Declaracao = F.cdsDeclaracaoImportacao;
      EXPECT_EQ(Declaracao.RecordCount(), C.Declaracoes);
      if (C.Declaracoes == 1) {
        EXPECT_EQ(Declaracao.FieldByName("NUMERO").AsString(), "24/0000002-2");
        EXPECT_EQ(Declaracao.FieldByName("LOCALDESEMBARACO").AsString(), "PARANAGUA");
        // Imported by the company itself (form 1): no ordering party.
        EXPECT_FALSE(DriverPeloXML::Procura<TControl>(F, "DBECCnpjTerceiro")->Enabled());
        EXPECT_EQ(F.DBLCBViaTransporte->Edit()->Text(), "1");
        // 10.00 from each item gives 20 on the declaration, and customs expenses of 5.00 from each
        // give 10 on the header.
        EXPECT_DOUBLE_EQ(Declaracao.FieldByName("VALORAFRMM").AsFloat(), 20);
        EXPECT_DOUBLE_EQ(F.cdsNotaFiscalSaida.FieldByName("DESPESASADUANEIRAS").AsFloat(), 10);
        // The 20 is shared over two items of equal value, 10 for each.
        std::vector<double> Afrmm;
        TKvClientDataSet& I = F.cdsItensNotaFiscalSaida;
        for (I.First(); !I.Eof(); I.Next()) Afrmm.push_back(I.FieldByName("VALORAFRMM").AsFloat());
        EXPECT_EQ(Afrmm, (std::vector<double>{10, 10}));
      }
      CancelaESai(F);
    });
  }
}

}  // namespace

namespace {

// On an entry from a supplier abroad a product without brand is refused
// with "Marca não definida para produto importado." when the item is saved;
// with a brand it is taken. The "DI" tab shows for the import operation.
TEST_F(GeraNFSaidaPeloXMLItens, MarcaExigidaNoProdutoImportado) {
  // The item saved needs a nature of the "3" entries.
  Sessao.Executa({
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
      " values (61, 1, '3.102', 'S', 'S')",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, OPERACAOIMPORTACAO, EMISSAOEMNOTAPROPRIA,"
      " FK_NATUREZAINTERNACIONAL) values (41, 41, 'IMPORTACAO', 'E', 1, 1, 1, 'F', 'S', 'S', 61)",
      "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES)"
      " select 11, 11, 'SUPPLIER ABROAD INC', 'S', 1, PK from PAISES where CODIGOBACEN = 2496",
      "insert into MARCAS (PK, CODIGO, DESCRICAO) values (3, 3, 'KV')",
  });
  TDocumentoXML D;
  D.Destinatario = "<idEstrangeiro>S1</idEstrangeiro>";
  D.NomeDestinatario = "SUPPLIER ABROAD INC";
  D.Municipio = "<cMun>9999999</cMun><xMun>Miami</xMun><UF>EX</UF>";
  D.Pais = "<cPais>2496</cPais><xPais>ESTADOS UNIDOS</xPais>";
  // An item without product, so that the product has to be chosen by hand. The rule about the
  // brand is tested at that point.
  D.Itens = {"<cProd>X-9</cProd><cEAN>SEM GTIN</cEAN>"};
  const std::string Arquivo = Grava("marca.xml", TextoXML(D));
  // Two openings on the same file. Neither saves the invoice, so its key is not recorded and the
  // second is accepted too.
  for (const bool ComMarca : {false, true}) {
    SCOPED_TRACE(ComMarca ? "com marca" : "sem marca");
    Sessao.Executa({std::string("update PRODUTOS set FK_MARCAS = ") + (ComMarca ? "3" : "null") + " where PK = 1"});
    Abre([&](TGeraNFSaidaPeloXML& F) {
      Confirma(F, Arquivo, "41");
      ASSERT_TRUE(F.NotaAberta());
      EXPECT_TRUE(DriverPeloXML::Procura<TTabSheet>(F, "TSDI")->TabVisible());
      Altera(F);
      const size_t Antes = Roteiro.Textos().size();
      // The product is typed by its code and the item saved at once. The message is expected
      // exactly when the product has no brand.
      Digita(*F.DbLCBCodProduto, "P-1");
      GravaItem(F);
      EXPECT_EQ(Mostrou("Marca não definida para produto importado.", Antes), !ComMarca);
      // Refused, the item stays in edit; taken, it is saved with the product.
      EXPECT_EQ(F.BarraItens->Modo() == 0, ComMarca);
      if (ComMarca) {
        EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("FK_GRADEPRODUTOS").AsInteger(), 1);
      } else {
        Roteiro.Responde("Sim");
        DriverPeloXML::Pressiona(Teclas::VK_ESCAPE);
      }
      CancelaESai(F);
    });
  }
}

}  // namespace

namespace {

// "Produto" opens the product registration prefilled from an item without
// product, with the unit cost of an entry (value over quantity) or 0 for an
// exit; left without saving, the item keeps no product.
TEST_F(GeraNFSaidaPeloXMLItens, ProdutoRegistradoPeloItem) {
  // Operation 42 is an entry on the company's own note, with the customer's side and nature 60, so
  // that it differs from operation 40 mainly in its direction.
  Sessao.Executa({
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, EMISSAOEMNOTAPROPRIA, FK_NATUREZALOCAL)"
      " values (42, 42, 'ENTRADA', 'E', 1, 1, 1, 'C', 'S', 60)",
  });
  TDocumentoXML D;
  D.Itens = {"<cProd>x-9</cProd><cEAN>SEM GTIN</cEAN>"};
  // For the entry the cost is 15.00 / 10 = 1.5; an exit tells nothing about the cost, so it stays
  // 0.
  const struct {
    const char* Operacao;
    double Custo;
  } Casos[] = {{"40", 0}, {"42", 1.5}};
  int Indice = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Operacao);
    const std::string Arquivo = Grava("produto" + std::to_string(Indice++) + ".xml", TextoXML(D));
    Abre([&](TGeraNFSaidaPeloXML& F) {
      Confirma(F, Arquivo, C.Operacao);
      ASSERT_TRUE(F.NotaAberta());
      ASSERT_TRUE(F.BtnInclueProduto->Enabled());
      // Set inside the window's action. Without it the checks in there would pass unnoticed if the
      // registration never opened.
      bool Abriu = false;
      Janelas.QuandoAbrir([&](TCustomForm& Form) {
        auto& T = dynamic_cast<TCadProdutos&>(Form);
        Abriu = true;
        EXPECT_EQ(T.DataSet().FieldByName("Descricao").AsString(), "PARAFUSO SEXTAVADO");
        // Compared with a small tolerance, since the cost is the result of a division.
        EXPECT_NEAR(T.DataSet().FieldByName("PrecoCusto").AsFloat(), C.Custo, 1e-9);
        Roteiro.Responde("Sim");
        T.Close();
      });
      F.PCNFe->SetActivePage(DriverPeloXML::Procura<TTabSheet>(F, "TSItensNota"));
      DriverPeloXML::Clica(*F.BtnInclueProduto);
      EXPECT_TRUE(Abriu);
      EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("FK_GRADEPRODUTOS").AsInteger(), 0);
      // The item is given up first and the invoice after it, each with its own answer.
      Roteiro.Responde("Sim");
      DriverPeloXML::Pressiona(Teclas::VK_ESCAPE);
      CancelaESai(F);
    });
  }
}

}  // namespace

namespace {

// "Dados da Nota": the fiscal message of infCpl on its inner tab, changed by
// typing and saved; the title's document kind picked on "Financeiro" and
// saved; without duplicates there is no title and the lookup is disabled.
TEST_F(GeraNFSaidaPeloXML, MensagemFiscalETipoDocumentoDoTitulo) {
  // A document kind picked by its code DM and stored by its key 4, so the two cannot be confused
  // in the check below.
  Sessao.Executa({"insert into TIPODOCUMENTO (PK, CODIGO) values (4, 'DM')"});
  TDocumentoXML ComTitulo;
  ComTitulo.Duplicatas = "<dup><nDup>001</nDup><dVenc>2024-07-08</dVenc><vDup>15.00</vDup></dup>";
  const int Pk = Abre([&](TGeraNFSaidaPeloXML& F) {
    Confirma(F, Grava("titulo.xml", TextoXML(ComTitulo)));
    ASSERT_TRUE(F.NotaAberta());
    // The memo and the financial page lie inside an inner page control. It has to be moved to
    // "Financeiro" before the document kind can be typed.
    auto& Internas = *DriverPeloXML::Procura<TPageControl>(F, "PCDadosNota");
    auto& Memo = *DriverPeloXML::Procura<TMemo>(F, "DBMMMensagemFiscal");
    EXPECT_EQ(Internas.ActivePage()->Caption(), "Mensagem Fiscal");
    EXPECT_EQ(Memo.Text(), "PEDIDO 77");
    DriverPeloXML::Clica(Memo);
    // Selecting the text first makes the typing replace the message taken from infCpl, so only the
    // new text may reach the database.
    Memo.SelectAll();
    DriverPeloXML::Digita("NOTA IMPORTADA");
    DriverPeloXML::Pressiona(Teclas::VK_TAB);
    Internas.SetActivePage(DriverPeloXML::Procura<TTabSheet>(F, "TSFinanceiro"));
    ASSERT_TRUE(F.DbLCBTipoDocumento->Edit()->Enabled());
    Digita(*F.DbLCBTipoDocumento, "DM");
    DriverPeloXML::Clica(*F.BtnGrava);
  });
  ASSERT_NE(Pk, 0);
  EXPECT_EQ(Valor("select MENSAGEMFISCAL from NOTAFISCALSAIDA where PK = " + std::to_string(Pk)), "NOTA IMPORTADA");
  EXPECT_EQ(Valor("select FK_TIPODOCUMENTO from TITULOPAGARRECEBER where FK_NOTAFISCALSAIDA = " + std::to_string(Pk)),
            "4");
  TDocumentoXML SemTitulo;
  // The first invoice has been saved, so this document needs another key to be accepted.
  SemTitulo.Chave = "35240612345678000195550010000006001000001033";
  Abre([&](TGeraNFSaidaPeloXML& F) {
    Confirma(F, Grava("semtitulo.xml", TextoXML(SemTitulo)));
    ASSERT_TRUE(F.NotaAberta());
    EXPECT_FALSE(F.DbLCBTipoDocumento->Edit()->Enabled());
    CancelaESai(F);
  });
}

// The item's quantity, stock quantity and unit value take the store's
// decimals when the dialog opens, in their edits and in the fields shown.
TEST_F(GeraNFSaidaPeloXML, NumerosPelasCasasDecimaisDaLoja) {
  Sessao.Executa({"update CONFIGURACAOLOJA set CASASDECIMAISQTDESAIDA = 4, CASASDECIMAISVALORES = 3"
                  " where FK_EMPRESAS = 1"});
  // The configuration is reloaded before the dialog opens, because the pictures are set at its
  // opening.
  RecarregaConfiguracaoLoja();
  Abre([&](TGeraNFSaidaPeloXML& F) {
    // Four decimals for the two quantities and three for the unit value. Different settings show
    // that the edits take each from its own column.
    for (const auto& [Nome, Picture] : {std::pair{"DbENQuantidadeItem", "9.999.999,9999"},
                                        {"DBENQuantidadeEstoque", "9.999.999,9999"},
                                        {"DbENValorUnitario", "99.999.999,999"}})
      EXPECT_EQ(DriverPeloXML::Procura<TKvDbEditNum>(F, Nome)->Picture(), Picture) << Nome;
    Confirma(F, Grava("casas.xml", TextoXML(TDocumentoXML{})));
    ASSERT_TRUE(F.NotaAberta());
    // The fields follow the same decimals as the edits: 10 is shown as 10,0000 and 1.5 as 1,500.
    EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("QUANTIDADEITEM").DisplayText(), "10,0000");
    EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("VALORUNITARIO").DisplayText(), "1,500");
    CancelaESai(F);
  });
}

}  // namespace

namespace {

// The item's ICMS, IPI and PIS situations shown in their lookups on the
// items tab, by the company's regime, the issuer's CRT and the operation.
TEST_F(GeraNFSaidaPeloXML, SituacoesTributariasNosLookupsDoItem) {
  Sessao.Executa({
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, OPERACAOIMPORTACAO, EMISSAOEMNOTAPROPRIA) values (41, 41,"
      " 'IMPORTACAO', 'E', 1, 1, 1, 'C', 'S', 'S')",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, EMISSAOEMNOTAPROPRIA, FK_NATUREZALOCAL)"
      " values (42, 42, 'ENTRADA', 'E', 1, 1, 1, 'C', 'S', 60)",
  });
  // This text and Pis01 must be letter for letter what ItemXML writes, because they are the
  // fragments that Troca looks for. If they drifted apart the cases would all run on the unchanged
  // item.
  const std::string Icms00 = "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>15.00</vBC><pICMS>18.0000"
                             "</pICMS><vICMS>2.70</vICMS></ICMS00>";
  const std::string Pis01 = "<PIS><PISAliq><CST>01</CST><vBC>15.00</vBC><pPIS>1.6500</pPIS><vPIS>0.25</vPIS>"
                            "</PISAliq></PIS>";
  const auto Sn = [](const char* Csosn) {
    return std::string("<ICMSSN") + Csosn + "><orig>0</orig><CSOSN>" + Csosn + "</CSOSN></ICMSSN" + Csosn + ">";
  };
  const auto Cst = [](const char* Grupo, const char* Codigo) {
    return std::string("<ICMS") + Grupo + "><orig>0</orig><CST>" + Codigo + "</CST></ICMS" + Grupo + ">";
  };
  const auto Ipi = [](const char* Codigo) {
    return std::string("<IPI><cEnq>999</cEnq><IPITrib><CST>") + Codigo +
           "</CST><vBC>15.00</vBC><pIPI>0.0000</pIPI><vIPI>0.00</vIPI></IPITrib></IPI>";
  };
  // A null situation is not checked in that case. The first four rows turn an issuer's CSOSN into
  // the CST of a company outside Simples: 500 gives 60, 900 gives 90, and 102 gives 41 on an exit
  // but 0 on the import. The next four go the other way for a Simples company: CST 10 gives 201,
  // 41 gives 400, 60 gives 500, and 00 on the import gives 900. The rest are about IPI and PIS.
  const struct {
    bool Simples;
    const char *Crt, *Operacao;
    std::string Icms, Ipi, Pis;
    const char *SituacaoIcms, *SituacaoIpi, *SituacaoPis;
  } Casos[] = {
      {false, "1", "40", Sn("500"), "", Pis01, "60", nullptr, nullptr},
      {false, "1", "40", Sn("900"), "", Pis01, "90", nullptr, nullptr},
      {false, "1", "40", Sn("102"), "", Pis01, "41", nullptr, nullptr},
      {false, "1", "41", Sn("102"), "", Pis01, "0", nullptr, nullptr},
      {true, "3", "40", Cst("10", "10"), "", Pis01, "201", nullptr, nullptr},
      {true, "3", "40", Cst("40", "41"), "", Pis01, "400", nullptr, nullptr},
      {true, "3", "40", Cst("60", "60"), "", Pis01, "500", nullptr, nullptr},
      {true, "3", "41", Icms00, "", Pis01, "900", nullptr, nullptr},
      {false, "3", "40", Icms00, Ipi("50"), Pis01, nullptr, "0", "1"},
      {false, "3", "40", Icms00, Ipi("99"), Pis01, nullptr, "49", nullptr},
      {false, "3", "40", Icms00, "", Pis01, nullptr, "3", nullptr},
      {false, "3", "42", Icms00, "", Pis01, nullptr, nullptr, "70"},
      {false, "3", "42", Icms00, "",
       "<PIS><PISOutr><CST>49</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISOutr></PIS>", nullptr,
       nullptr, "98"},
      {false, "3", "42", Icms00, "", "<PIS><PISNT><CST>08</CST></PISNT></PIS>", nullptr, nullptr, "74"},
  };
  int Indice = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(Indice));
    // The company's regime changes from case to case, so the configuration is reloaded each time
    // before the dialog opens.
    Sessao.Executa({std::string("update EMPRESAS set SIMPLESNACIONAL = '") + (C.Simples ? "S" : "N") + "' where PK = 1"});
    RecarregaConfiguracaoLoja();
    TDocumentoXML D;
    D.Crt = C.Crt;
    // Each fragment is replaced once for the single item. The IPI goes in front of the PIS, where
    // the layout has it, and an empty IPI leaves the item without that group.
    std::string Texto = Troca(Troca(TextoXML(D), Icms00, C.Icms), Pis01, C.Ipi + C.Pis);
    const std::string Arquivo = Grava("cst" + std::to_string(Indice++) + ".xml", Texto);
    Abre([&](TGeraNFSaidaPeloXML& F) {
      DriverPeloXML::Clica(*F.ECArquivoXML);
      DriverPeloXML::Digita(Arquivo);
      DriverPeloXML::Pressiona(Teclas::VK_TAB);
      Digita(*F.DbLCBOpNotaFiscal, C.Operacao);
      DriverPeloXML::Clica(*F.BtnConfirma);
      ASSERT_TRUE(F.NotaAberta());
      F.PCNFe->SetActivePage(DriverPeloXML::Procura<TTabSheet>(F, "TSItensNota"));
      // The lookups show the code as a number without leading zeros, so CST 01 of PIS is expected
      // as "1".
      for (const auto& [Nome, Esperado] : {std::pair{"DbLCBSituacaoTributariaIcms", C.SituacaoIcms},
                                           {"DbLCBSituacaoTributariaIpi", C.SituacaoIpi},
                                           {"DbLCBSituacaoTributariaPis", C.SituacaoPis}})
        if (Esperado) {
          EXPECT_EQ(DriverPeloXML::Procura<TKvDbLookupComboBox>(F, Nome)->Edit()->Text(), Esperado) << Nome;
        }
      CancelaESai(F);
    });
  }
}

}  // namespace

namespace {

// The item's "DI" tab on an entry import: its addition read from the
// document, changed by typing while the item is edited and saved with it; on
// an exit the tab is hidden and its controls stay disabled in edit mode.
TEST_F(GeraNFSaidaPeloXMLItens, AdicaoDaDeclaracaoNoItem) {
  // The entry from abroad takes a nature of the "3" entries that its lookup lists.
  Sessao.Executa({
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
      " values (61, 1, '3.102', 'S', 'S')",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, OPERACAOIMPORTACAO, EMISSAOEMNOTAPROPRIA,"
      " FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB,"
      " FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL, FK_NATUREZAZFM) values (41, 41, 'IMPORTACAO', 'E', 1, 1, 1, 'F',"
      " 'S', 'S', 61, 61, 61, 61, 61, 61, 61)",
      "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES)"
      " select 11, 11, 'SUPPLIER ABROAD INC', 'S', 1, PK from PAISES where CODIGOBACEN = 2496",
      "insert into MARCAS (PK, CODIGO, DESCRICAO) values (3, 3, 'KV')",
      "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_UNIDADEESTOQUE,"
      " FK_UNIDADESAIDA) values (2, 'P-2', 'PORCA', 'S', 1, 1, 5, 5)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO, CODIGOBARRA)"
      " values (2, 2, 'P-2', 'PORCA', 'S', '7890000000017')",
      "update PRODUTOS set FK_MARCAS = 3",
  });
  // Both products carry brand 3 by now. Without one, an item from a supplier abroad is refused
  // when it is saved, and this test saves both items.
  TDocumentoXML D;
  D.Destinatario = "<idEstrangeiro>S1</idEstrangeiro>";
  D.NomeDestinatario = "SUPPLIER ABROAD INC";
  D.Municipio = "<cMun>9999999</cMun><xMun>Miami</xMun><UF>EX</UF>";
  D.Pais = "<cPais>2496</cPais><xPais>ESTADOS UNIDOS</xPais>";
  D.Itens.push_back("<cProd>p-2</cProd><cEAN>7890000000017</cEAN>");
  // Only the first item carries a declaration.
  const std::string Documento = TextoXML(D);
  const size_t Segundo = Documento.find("<det nItem=\"2\">");
  // The document is split at the second item and only the front part gets the declaration, since
  // both items contain the same indTot text.
  const std::string Texto =
      Troca(
          Documento.substr(0, Segundo), "<indTot>1</indTot>",
          "<indTot>1</indTot><DI><nDI>24/0000001-1</nDI><dDI>2024-05-01</dDI><xLocDesemb>SANTOS</xLocDesemb><UFDesemb>SP"
          "</UFDesemb><dDesemb>2024-05-02</dDesemb><tpViaTransp>1</tpViaTransp><vAFRMM>10.00</vAFRMM><tpIntermedio>1"
          "</tpIntermedio><cExportador>EXP</cExportador><adi><nAdicao>1</nAdicao><nSeqAdic>1</nSeqAdic><cFabricante>FAB"
          "</cFabricante></adi></DI>") +
      Documento.substr(Segundo);
  const auto Numero = [](TGeraNFSaidaPeloXML& F, const char* Nome) -> TKvDbEditNum& {
    return *DriverPeloXML::Procura<TKvDbEditNum>(F, Nome);
  };
  const int Pk = Abre([&](TGeraNFSaidaPeloXML& F) {
    DriverPeloXML::Clica(*F.ECArquivoXML);
    DriverPeloXML::Digita(Grava("adicao.xml", Texto));
    DriverPeloXML::Pressiona(Teclas::VK_TAB);
    Digita(*F.DbLCBOpNotaFiscal, "41");
    DriverPeloXML::Clica(*F.BtnConfirma);
    ASSERT_TRUE(F.NotaAberta());
    EXPECT_TRUE(F.TSItensDI->TabVisible());
    EXPECT_TRUE(F.PCItemDI->Visible());
    EXPECT_EQ(F.cdsItensDI.FieldByName("NUMEROADICAO").AsInteger(), 1);
    // The first item's addition changed; the second, without one, given one.
    for (const auto& [Adicao, Item] : {std::pair{"2", "3"}, {"4", "1"}}) {
      SCOPED_TRACE(Adicao);
      Altera(F);
      for (const auto& [Nome, Texto] : {std::pair{"DBENNumeroAdicao", Adicao}, {"DBENNumeroItemAdicao", Item}}) {
        TKvDbEditNum& E = Numero(F, Nome);
        ASSERT_TRUE(E.Enabled()) << Nome;
        DriverPeloXML::Clica(E);
        E.SelectAll();
        DriverPeloXML::Digita(Texto);
        DriverPeloXML::Pressiona(Teclas::VK_TAB);
      }
      GravaItem(F);
      // The move to the next item makes sense only when this one has been taken, so the test stops
      // here if it is still in edit mode.
      ASSERT_EQ(F.BarraItens->Modo(), 0);
      DriverPeloXML::Clica(*DriverPeloXML::Procura<TControl>(F, "BtnPosteriorItensNota"));
    }
    DriverPeloXML::Clica(*F.BtnGrava);
  });
  ASSERT_NE(Pk, 0);
  // The additions are read back by the item's number: 2/3 on item 1 and 4/1 on item 2. A mix-up
  // between the items would swap the two.
  for (const auto& [Item, Esperada] : {std::pair{"1", "2/3"}, {"2", "4/1"}})
    EXPECT_EQ(Valor("select list(D.NUMEROADICAO || '/' || D.NUMEROITEMADICAO) from ITENSDECLARACAOIMPORTACAO D"
                    " join ITENSNOTAFISCALSAIDA I on I.PK = D.FK_ITENSNOTAFISCALSAIDA where I.FK_NOTAFISCALSAIDA = " +
                    std::to_string(Pk) + " and I.CODITEM = " + Item),
              Esperada)
        << Item;
  // The counterpart on an exit. It needs another key, because the import has been saved.
  TDocumentoXML Saida;
  Saida.Chave = "35240612345678000195550010000007001000001033";
  Abre([&](TGeraNFSaidaPeloXML& F) {
    Confirma(F, Grava("saida.xml", TextoXML(Saida)));
    ASSERT_TRUE(F.NotaAberta());
    EXPECT_FALSE(F.TSItensDI->TabVisible());
    EXPECT_FALSE(F.PCItemDI->Visible());
    // Edit mode is entered on purpose: the controls are closed in any case while the item is only
    // shown, so it is here that their being disabled means something.
    Altera(F);
    EXPECT_FALSE(Numero(F, "DBENNumeroAdicao").Enabled());
    EXPECT_FALSE(Numero(F, "DBENNumeroItemAdicao").Enabled());
    Roteiro.Responde("Sim");
    DriverPeloXML::Pressiona(Teclas::VK_ESCAPE);
    CancelaESai(F);
  });
}

}  // namespace

namespace {

using TChamadasPeloXML = std::vector<std::pair<std::string, std::vector<TValorRotina>>>;

// The routines the registration buttons open, recorded with their values
// and answering Resposta.
struct TRotinasAbertasPeloXML {
  // Holds the routine's name and its values for each call, in order, so that a test can compare
  // the whole list and notice a second call too.
  TChamadasPeloXML Chamadas;
  // Read when a routine is opened and not when the recorder is made, so a test may set it after
  // the construction.
  int Resposta = 0;
  TRotinasAbertasPeloXML() {
    // The handler captures this object and is installed for the whole program. The object
    // therefore has to outlive any click that opens a routine, and tests that open real windows
    // afterwards keep it in a block of its own.
    DefineAberturaRotinas([this](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
      Chamadas.emplace_back(Rotina, Valores);
      return Resposta;
    });
  }
  // Puts the normal opening of routines by name back. Without it, later calls would go to a
  // handler whose object no longer exists.
  ~TRotinasAbertasPeloXML() { DefineAberturaRotinas(AbreRotinaPorNome); }
};

// The recipient's lookup by the operation's side: its caption, the entity
// typed by CNPJ or CPF, and the customers' or suppliers' registration on its
// button, whose answer is taken.
TEST_F(GeraNFSaidaPeloXMLItens, EntidadePeloLadoDaOperacao) {
  // Both entities are customers and suppliers at once, so each is offered on both sides of the
  // operation and the same typing serves the two cases.
  Sessao.Executa({"update ENTIDADES set FORNECEDOR = 'S' where PK = 10",
                  "insert into ENTIDADES (PK, CODIGO, NOME, CPF, CLIENTE, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES)"
                  " values (12, 12, 'PESSOA FISICA', '123.456.789-09', 'S', 'S', 1, 1)"});
  TDocumentoXML D;
  // A CNPJ that nobody has, so the invoice opens without an entity and what the field holds later
  // was typed here.
  D.Destinatario = "<CNPJ>11444777000161</CNPJ>";
  D.NomeDestinatario = "CLIENTE NAO CADASTRADO";
  const std::string Arquivo = Grava("lado.xml", TextoXML(D));
  const struct {
    const char *Lado, *Rotulo, *Rotina;
  } Casos[] = {{"C", "Cliente", "AbreCadClientes"}, {"F", "Fornecedor", "AbreCadFornecedores"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Lado);
    Sessao.Executa({std::string("update OPNOTAFISCAL set SOLICITACLIENTEFORNECEDOR = '") + C.Lado + "' where PK = 40"});
    Abre([&](TGeraNFSaidaPeloXML& F) {
      Confirma(F, Arquivo);
      ASSERT_TRUE(F.NotaAberta());
      EXPECT_EQ(F.LbCliente->Caption(), C.Rotulo);
      // First a company by its CNPJ and then a person by the CPF, typed with punctuation as they
      // are stored. Entity 12 is the one left on the invoice.
      for (const auto& [Documento, Entidade] : {std::pair{"11.222.333/0001-81", 10}, {"123.456.789-09", 12}}) {
        Digita(*F.DbLCBCliente, Documento);
        EXPECT_EQ(F.cdsNotaFiscalSaida.FieldByName("FK_ENTIDADES").AsInteger(), Entidade) << Documento;
      }
      TRotinasAbertasPeloXML Rotinas;
      Rotinas.Resposta = 10;
      F.DbLCBCliente->ClickBtnAdicional();
      // The registration is opened on the entity now on the invoice, 12, and under the routine of
      // the operation's side. The answer 10 then takes its place.
      EXPECT_EQ(Rotinas.Chamadas, (TChamadasPeloXML{{C.Rotina, {12}}}));
      EXPECT_EQ(F.cdsNotaFiscalSaida.FieldByName("FK_ENTIDADES").AsInteger(), 10);
      CancelaESai(F);
    });
  }
}

// An item is saved only with its product: typed by its barcode, or the one
// the product registration answers on the lookup's button.
TEST_F(GeraNFSaidaPeloXMLItens, ProdutoDoItemPeloCodigoDeBarrasOuPeloCadastro) {
  Sessao.Executa(
      {"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS,"
       " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (2, 'P-2', 'PORCA', 'S', 1, 1, 5, 5)",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO, CODIGOBARRA)"
       " values (2, 2, 'P-2', 'PORCA', 'S', '7890000000017')"});
  TDocumentoXML D;
  D.Itens = {"<cProd>X-9</cProd><cEAN>SEM GTIN</cEAN>"};
  Abre([&](TGeraNFSaidaPeloXML& F) {
    Confirma(F, Grava("barras.xml", TextoXML(D)));
    ASSERT_TRUE(F.NotaAberta());
    Altera(F);
    const size_t Antes = Roteiro.Textos().size();
    // Saving the item without a product is refused, and the item stays in edit mode. The test goes
    // on typing in that same edit.
    GravaItem(F);
    EXPECT_TRUE(Mostrou("Campo de preenchimento Obrigatório.", Antes));
    EXPECT_NE(F.BarraItens->Modo(), 0);
    // The same lookup takes a barcode as well as a code.
    Digita(*F.DbLCBCodProduto, "7891234567895");
    EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("FK_GRADEPRODUTOS").AsInteger(), 1);
    {
      TRotinasAbertasPeloXML Rotinas;
      // The answer is the grid item 2, whose code P-2 must then be shown by the lookup in place of
      // the product typed before.
      Rotinas.Resposta = 2;
      F.DbLCBCodProduto->ClickBtnAdicional();
      EXPECT_EQ(Rotinas.Chamadas, (TChamadasPeloXML{{"AbreCadProdutos", {1, 1}}}));
    }
    EXPECT_EQ(F.DbLCBCodProduto->Edit()->Text(), "P-2");
    GravaItem(F);
    EXPECT_EQ(F.BarraItens->Modo(), 0);
    EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("FK_GRADEPRODUTOS").AsInteger(), 2);
    CancelaESai(F);
  });
}

// "Produto" on an item without product: the registration opened on the
// item's code, description, unit and entity; the grid item it answers taken
// with its stock unit and nature, and the item saved.
TEST_F(GeraNFSaidaPeloXMLItens, ProdutoCadastradoEntraNoItem) {
  TDocumentoXML D;
  D.Itens = {"<cProd>x-9</cProd><cEAN>SEM GTIN</cEAN>"};
  Abre([&](TGeraNFSaidaPeloXML& F) {
    Confirma(F, Grava("cadastrado.xml", TextoXML(D)));
    ASSERT_TRUE(F.NotaAberta());
    ASSERT_TRUE(F.ItemIncompleto());
    F.PCNFe->SetActivePage(DriverPeloXML::Procura<TTabSheet>(F, "TSItensNota"));
    {
      TRotinasAbertasPeloXML Rotinas;
      // The registration answers grid 1, as if the user had picked or created that product in it.
      Rotinas.Resposta = 1;
      DriverPeloXML::Clica(*F.BtnInclueProduto);
      ASSERT_EQ(Rotinas.Chamadas.size(), 1u);
      const auto& [Rotina, Valores] = Rotinas.Chamadas.front();
      EXPECT_EQ(Rotina, "CadastraProdutoDoItemXML");
      // The size is checked before the elements are read by position.
      ASSERT_EQ(Valores.size(), 10u);
      // The code arrives in capitals though the document has x-9. Position 3 carries the key of
      // unit UN and position 9 the customer on the invoice, the entity the item came from.
      EXPECT_EQ(Valores[0], TValorRotina("X-9"));
      EXPECT_EQ(Valores[1], TValorRotina("PARAFUSO SEXTAVADO"));
      EXPECT_EQ(Valores[3], TValorRotina(5));
      EXPECT_EQ(Valores[9], TValorRotina(10));
    }
    TKvClientDataSet& I = F.cdsItensNotaFiscalSaida;
    // The item is already saved when the routine returns, with no click on its save button. Unit 5
    // is the product's stock unit and nature 60 that of the operation.
    EXPECT_EQ(F.BarraItens->Modo(), 0);
    EXPECT_EQ(I.FieldByName("FK_GRADEPRODUTOS").AsInteger(), 1);
    EXPECT_EQ(I.FieldByName("FK_UNIDADEMEDIDA").AsInteger(), 5);
    EXPECT_EQ(I.FieldByName("FK_NATUREZAFISCAL").AsInteger(), 60);
    EXPECT_FALSE(F.ItemIncompleto());
    CancelaESai(F);
  });
}

// A batch of two files of the same unknown barcode: the product registered
// on the first file's item is the one the second file's item finds.
TEST_F(GeraNFSaidaPeloXMLItens, ProdutoCadastradoNoLoteServeAoArquivoSeguinte) {
  // The barcode belongs to no product when the batch starts. Both files carry it, so whether the
  // second finds it depends on what happens during the first.
  TDocumentoXML Primeiro, Segundo;
  Primeiro.Itens = Segundo.Itens = {"<cProd>x-9</cProd><cEAN>7891234567901</cEAN>"};
  Segundo.Chave = "35240612345678000195550010000001041000001049";
  const std::vector<std::string> Arquivos{Grava("a.xml", TextoXML(Primeiro)), Grava("b.xml", TextoXML(Segundo))};
  std::vector<int> Produtos;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TGeraNFSaidaPeloXML&>(Form);
    Confirma(F, "");
    ASSERT_TRUE(F.ItemIncompleto());
    F.PCNFe->SetActivePage(DriverPeloXML::Procura<TTabSheet>(F, "TSItensNota"));
    {
      TRotinasAbertasPeloXML Rotinas;
      // Replaces the handler that the recorder has just installed. The recorder is there for its
      // destructor, which restores the normal opening at the end of the block. This handler
      // inserts the product as the registration would and answers its grid key 3.
      DefineAberturaRotinas([this](const std::string&, TComponent*, const std::vector<TValorRotina>&) {
        Sessao.Executa(
            {"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS,"
             " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (3, 'X-9', 'ARRUELA', 'S', 1, 1, 5, 5)",
             "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO, CODIGOBARRA)"
             " values (3, 3, 'X-9', 'ARRUELA', 'S', '7891234567901')"});
        return 3;
      });
      DriverPeloXML::Clica(*F.BtnInclueProduto);
    }
    Produtos.push_back(F.cdsItensNotaFiscalSaida.FieldByName("FK_GRADEPRODUTOS").AsInteger());
    DriverPeloXML::Clica(*F.BtnGrava);
    Confirma(F, "");
    // The second file's item is complete right after confirming, without another registration, so
    // the search has to see rows inserted since the dialog opened.
    EXPECT_FALSE(F.ItemIncompleto());
    Produtos.push_back(F.cdsItensNotaFiscalSaida.FieldByName("FK_GRADEPRODUTOS").AsInteger());
    DriverPeloXML::Clica(*F.BtnGrava);
  });
  EXPECT_TRUE(GeraNFSaidaPelosXML(nullptr, Arquivos));
  EXPECT_EQ(Produtos, (std::vector<int>{3, 3}));
  EXPECT_EQ(Valor("select count(*) from ITENSNOTAFISCALSAIDA where FK_GRADEPRODUTOS = 3"), "2");
}

// Serial numbers are checked before batches: an item of a product that
// controls both, with neither typed, stops "Grava" on its serial numbers.
TEST_F(GeraNFSaidaPeloXMLLotes, NumerosDeSerieConferidosAntesDosLotes) {
  // The product now controls both serial numbers and batches, and the item has neither, so both
  // checks would fail if they were reached.
  Sessao.Executa({"update PRODUTOS set CONTROLANUMEROSERIE = 'S' where PK = 1"});
  EXPECT_EQ(Abre([&](TGeraNFSaidaPeloXML& F) {
              Confirma(F, Grava("series.xml", TextoXML(TDocumentoXML{})));
              ASSERT_TRUE(F.NotaAberta());
              const size_t Antes = Roteiro.Textos().size();
              DriverPeloXML::Clica(*F.BtnGrava);
              const std::vector<std::string> Textos = Roteiro.Textos();
              // Exactly one new message: the saving stops at the first check and does not go on to
              // complain about the batches.
              ASSERT_EQ(Textos.size(), Antes + 1);
              EXPECT_EQ(Textos.back(), "Quantidade dos Número Séries diferente da Quantidade do Item.");
              EXPECT_TRUE(F.NotaAberta());
              EXPECT_EQ(F.PCNFe->ActivePage()->Name(), "TSItensNota");
              CancelaESai(F);
            }),
            0);
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALSAIDA"), "0");
}

// A grid item already on another item is refused when typed on an item;
// another one is taken.
TEST_F(GeraNFSaidaPeloXMLItens, ProdutoRepetidoRecusadoNoItem) {
  // Product 2 has no barcode here; the test takes it by its code.
  Sessao.Executa(
      {"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS,"
       " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (2, 'P-2', 'PORCA', 'S', 1, 1, 5, 5)",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
       " values (2, 2, 'P-2', 'PORCA', 'S')"});
  TDocumentoXML D;
  D.Itens = {"<cProd>p-1</cProd><cEAN>7891234567895</cEAN>", "<cProd>X-9</cProd><cEAN>SEM GTIN</cEAN>"};
  Abre([&](TGeraNFSaidaPeloXML& F) {
    Confirma(F, Grava("repetido.xml", TextoXML(D)));
    ASSERT_TRUE(F.NotaAberta());
    F.PCNFe->SetActivePage(DriverPeloXML::Procura<TTabSheet>(F, "TSItensNota"));
    // The second item is made current before the edit starts, as the product is missing on that
    // one.
    DriverPeloXML::Clica(*DriverPeloXML::Procura<TControl>(F, "BtnPosteriorItensNota"));
    Altera(F);
    const size_t Antes = Roteiro.Textos().size();
    // P-1 leads to grid 1, which the first item already has. The refusal must leave the item open,
    // so that P-2 can be typed in its place.
    Digita(*F.DbLCBCodProduto, "P-1");
    GravaItem(F);
    EXPECT_TRUE(Mostrou("Código repetido !!!", Antes));
    EXPECT_NE(F.BarraItens->Modo(), 0);
    Digita(*F.DbLCBCodProduto, "P-2");
    GravaItem(F);
    EXPECT_EQ(F.BarraItens->Modo(), 0);
    EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("CODITEM").AsInteger(), 2);
    EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("FK_GRADEPRODUTOS").AsInteger(), 2);
    CancelaESai(F);
  });
}

// With an invoice open, Esc and closing the window ask "Deseja cancelar
// operação ?": "Não" keeps the invoice, "Sim" closes without saving.
TEST_F(GeraNFSaidaPeloXML, FecharComNotaAbertaPergunta) {
  // Kept outside the action, because the messages are counted once more after the dialog has
  // closed.
  size_t Antes = 0;
  EXPECT_EQ(Abre([&](TGeraNFSaidaPeloXML& F) {
              Confirma(F, Grava("fechar.xml", TextoXML(TDocumentoXML{})));
              ASSERT_TRUE(F.NotaAberta());
              Antes = Roteiro.Textos().size();
              Roteiro.Responde("Não");
              DriverPeloXML::Pressiona(Teclas::VK_ESCAPE);
              EXPECT_TRUE(F.NotaAberta());
              // The window's close, as the modal loop takes it.
              Roteiro.Responde("Não");
              F.Close();
              // Close() only asks for the closing. After "Não" the modal loop must not be told to
              // end, and the invoice has to be still open.
              EXPECT_FALSE(F.FimModal());
              EXPECT_TRUE(F.NotaAberta());
              Roteiro.Responde("Sim");
              F.Close();
            }),
            0);
  const std::vector<std::string> Textos = Roteiro.Textos();
  // The same question three times and nothing else: once for Esc and twice for closing the window.
  EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()),
            std::vector<std::string>(3, "Deseja cancelar operação ?"));
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALSAIDA"), "0");
}

// The title of an operation without history is described by its number; a
// receivables history typed on "Financeiro" gives its text, a payables one is
// not offered to an exit.
TEST_F(GeraNFSaidaPeloXML, HistoricoDigitadoDescreveOTitulo) {
  // One history for receivables and one for payables, told apart only by the flag that is set. An
  // exit produces a title to receive, so only the first may be offered.
  Sessao.Executa(
      {"insert into HISTORICO (PK, CODIGOHISTORICO, DESCRICAO, FK_GRUPOEMPRESAS, UTILIZACONTASRECEBER)"
       " values (70, 7, 'VENDAS IMPORTADAS', 1, 'S')",
       "insert into HISTORICO (PK, CODIGOHISTORICO, DESCRICAO, FK_GRUPOEMPRESAS, UTILIZACONTASPAGAR)"
       " values (80, 8, 'COMPRAS', 1, 'S')"});
  TDocumentoXML D;
  D.Duplicatas = "<dup><nDup>001</nDup><dVenc>2024-07-08</dVenc><vDup>15.00</vDup></dup>";
  const int Pk = Abre([&](TGeraNFSaidaPeloXML& F) {
    Confirma(F, Grava("historico.xml", TextoXML(D)));
    ASSERT_TRUE(F.NotaAberta());
    EXPECT_EQ(F.cdsTitulos.FieldByName("DESCRICAOHISTORICO").AsString(), "TITULO A RECEBER 1234");
    DriverPeloXML::Procura<TPageControl>(F, "PCDadosNota")
        ->SetActivePage(DriverPeloXML::Procura<TTabSheet>(F, "TSFinanceiro"));
    // The code 8 exists but is not in this lookup's list, so typing it leaves the title without a
    // history and with the description it had.
    Digita(*F.DbLCBHistorico, "8");
    EXPECT_EQ(F.cdsTitulos.FieldByName("FK_HISTORICOS").AsInteger(), 0);
    EXPECT_EQ(F.cdsTitulos.FieldByName("DESCRICAOHISTORICO").AsString(), "TITULO A RECEBER 1234");
    Digita(*F.DbLCBHistorico, "7");
    EXPECT_EQ(F.cdsTitulos.FieldByName("DESCRICAOHISTORICO").AsString(), "VENDAS IMPORTADAS");
    DriverPeloXML::Clica(*F.BtnGrava);
  });
  ASSERT_NE(Pk, 0);
  EXPECT_EQ(
      Valor("select FK_HISTORICOS || '|' || DESCRICAOHISTORICO from TITULOPAGARRECEBER where FK_NOTAFISCALSAIDA = " +
            std::to_string(Pk)),
      "70|VENDAS IMPORTADAS");
}

// The NCM's button opens the classification registration on the row of the
// item's code; the row it answers gives the item its code.
TEST_F(GeraNFSaidaPeloXMLItens, NCMPeloCadastroDaClassificacao) {
  // The first row has the code that the item gets from NCM 73181500. Its key 31 is what the button
  // must pass on, though the item stores only the code.
  Sessao.Executa({"insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (31, '7318.15.00', 'PARAFUSOS')",
                  "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (32, '7318.16.00', 'PORCAS')"});
  Abre([&](TGeraNFSaidaPeloXML& F) {
    Confirma(F, Grava("ncm.xml", TextoXML(TDocumentoXML{})));
    ASSERT_TRUE(F.NotaAberta());
    Altera(F);
    auto& NCM = *DriverPeloXML::Procura<TKvDbLookupComboBox>(F, "DbLCBClassFiscal");
    {
      TRotinasAbertasPeloXML Rotinas;
      // The answer is the other row. Its code is taken into the edit and, once the item is saved,
      // into CLASSIFICACAOIPI.
      Rotinas.Resposta = 32;
      NCM.ClickBtnAdicional();
      EXPECT_EQ(Rotinas.Chamadas, (TChamadasPeloXML{{"AbreCadClassificacaoFiscalIPI", {31}}}));
    }
    EXPECT_EQ(NCM.Edit()->Text(), "7318.16.00");
    GravaItem(F);
    EXPECT_EQ(F.BarraItens->Modo(), 0);
    EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("CLASSIFICACAOIPI").AsString(), "7318.16.00");
    CancelaESai(F);
  });
}

// An import whose items carry no declaration: "Grava" asks for the
// declaration's number on the tab "DI"; typed with its dates, place and
// state, the invoice is saved with it.
TEST_F(GeraNFSaidaPeloXMLItens, DeclaracaoDigitadaNaImportacao) {
  Sessao.Executa({
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
      " values (61, 1, '3.102', 'S', 'S')",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, OPERACAOIMPORTACAO, EMISSAOEMNOTAPROPRIA,"
      " FK_NATUREZAINTERNACIONAL) values (41, 41, 'IMPORTACAO', 'E', 1, 1, 1, 'F', 'S', 'S', 61)",
      "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES)"
      " select 11, 11, 'SUPPLIER ABROAD INC', 'S', 1, PK from PAISES where CODIGOBACEN = 2496",
  });
  TDocumentoXML D;
  D.Destinatario = "<idEstrangeiro>S1</idEstrangeiro>";
  D.NomeDestinatario = "SUPPLIER ABROAD INC";
  D.Municipio = "<cMun>9999999</cMun><xMun>Miami</xMun><UF>EX</UF>";
  D.Pais = "<cPais>2496</cPais><xPais>ESTADOS UNIDOS</xPais>";
  const int Pk = Abre([&](TGeraNFSaidaPeloXML& F) {
    DriverPeloXML::Clica(*F.ECArquivoXML);
    DriverPeloXML::Digita(Grava("semdi.xml", TextoXML(D)));
    DriverPeloXML::Pressiona(Teclas::VK_TAB);
    Digita(*F.DbLCBOpNotaFiscal, "41");
    DriverPeloXML::Clica(*F.BtnConfirma);
    ASSERT_TRUE(F.NotaAberta());
    EXPECT_EQ(F.cdsDeclaracaoImportacao.RecordCount(), 0);
    const size_t Antes = Roteiro.Textos().size();
    // Saving is refused for want of the declaration's number, and the dialog leads to the first
    // edit to fill in: its page is shown and the edit has the focus.
    DriverPeloXML::Clica(*F.BtnGrava);
    EXPECT_TRUE(Mostrou("Campo de preenchimento Obrigatório.", Antes));
    EXPECT_EQ(F.PCNFe->ActivePage()->Name(), "TSDI");
    // Checked first, since the next line calls a method through this pointer.
    ASSERT_NE(F.ActiveControl(), nullptr);
    EXPECT_EQ(F.ActiveControl()->Name(), "DBECNumeroDI");
    // The dates are typed as digits only, day, month and two-digit year, so 010524 is saved as
    // 2024-05-01.
    for (const auto& [Nome, Texto] : {std::pair{"DBECNumeroDI", "24/0000009-9"},
                                      {"DBEDDataDI", "010524"},
                                      {"DBECLocalDesembaraco", "SANTOS"},
                                      {"DBEDDataDesembaraco", "020524"}}) {
      DriverPeloXML::Clica(*DriverPeloXML::Procura<TControl>(F, Nome));
      DriverPeloXML::Digita(Texto);
      DriverPeloXML::Pressiona(Teclas::VK_TAB);
    }
    Digita(*DriverPeloXML::Procura<TKvDbLookupComboBox>(F, "DBLCBUFDesembaraco"), "SP");
    // The AFRMM only by sea (route 1); the ordering party only for a form
    // of import other than 1, emptied back on 1.
    auto& Afrmm = *DriverPeloXML::Procura<TKvDbEditNum>(F, "DBENValorAFRMM");
    auto& Terceiro = *DriverPeloXML::Procura<TControl>(F, "DBECCnpjTerceiro");
    // Route 4 closes the AFRMM and route 1 opens it again. The test ends on route 1, so that the
    // 7,50 typed is kept and saved as 7.50.
    Digita(*F.DBLCBViaTransporte, "4");
    EXPECT_FALSE(Afrmm.Enabled());
    Digita(*F.DBLCBViaTransporte, "1");
    ASSERT_TRUE(Afrmm.Enabled());
    DriverPeloXML::Clica(Afrmm);
    DriverPeloXML::Digita("7,50");
    DriverPeloXML::Pressiona(Teclas::VK_TAB);
    // Form 2 opens the ordering party. It is filled in first, so that going back to form 1 has
    // something to empty; otherwise the empty field would prove nothing.
    Digita(*F.DBLCBFormaImportacao, "2");
    ASSERT_TRUE(Terceiro.Enabled());
    DriverPeloXML::Clica(Terceiro);
    DriverPeloXML::Digita("11.222.333/0001-81");
    DriverPeloXML::Pressiona(Teclas::VK_TAB);
    EXPECT_EQ(F.cdsDeclaracaoImportacao.FieldByName("CNPJTERCEIRO").AsString(), "11.222.333/0001-81");
    Digita(*F.DBLCBFormaImportacao, "1");
    EXPECT_FALSE(Terceiro.Enabled());
    EXPECT_EQ(F.cdsDeclaracaoImportacao.FieldByName("CNPJTERCEIRO").AsString(), "");
    DriverPeloXML::Clica(*F.BtnGrava);
  });
  ASSERT_NE(Pk, 0);
  // The last column is expected as "-", which stands for null: the CNPJ emptied on the screen is
  // not saved as an empty text either.
  EXPECT_EQ(Valor("select NUMERO || '|' || DATA || '|' || LOCALDESEMBARACO || '|' || UFDESEMBARACO || '|' ||"
                  " DATADESEMBARACO || '|' || FK_VIATRANSPORTE || '|' || VALORAFRMM || '|' || FK_FORMAIMPORTACAO ||"
                  " '|' || coalesce(CNPJTERCEIRO, '-') from DECLARACAOIMPORTACAO where FK_NOTAFISCALSAIDA = " +
                  std::to_string(Pk)),
            "24/0000009-9|2024-05-01|SANTOS|SP|2024-05-02|1|7.50|1|-");
}

// The file chosen in the open dialog of "..." is read into the summary, in
// the encoding it declares: UTF-8, or Windows-1252 when it says so.
TEST_F(GeraNFSaidaPeloXML, ArquivoEscolhidoNoDialogo) {
  TDocumentoXML D;
  // Letters outside ASCII, whose bytes differ between the two encodings. Reading a file in the
  // wrong one would show in the name.
  D.NomeDestinatario = "AÇÚCAR DO VALE LTDA";
  // Both the bytes and the declared name are changed, so the file is consistent in itself.
  // Converting without changing the header would declare UTF-8 over bytes that are not.
  std::string Windows = Utf8ParaWindows1252(TextoXML(D));
  Windows.replace(Windows.find("UTF-8"), 5, "windows-1252");
  for (const std::string& Arquivo : {Grava("escolhido.xml", TextoXML(D)), Grava("windows.xml", Windows)}) {
    SCOPED_TRACE(Arquivo);
    // The answer of the file dialog is fixed before the dialog of the test opens, as the click on
    // "..." waits for it.
    Janelas.RespondeArquivo(Arquivo);
    Abre([&](TGeraNFSaidaPeloXML& F) {
      DriverPeloXML::Clica(*DriverPeloXML::Procura<TControl>(F, "BtnDiretorioXML"));
      EXPECT_EQ(F.ECArquivoXML->Text(), Arquivo);
      EXPECT_EQ(F.ECFornecedorXML->Text(), "AÇÚCAR DO VALE LTDA");
      EXPECT_EQ(F.ECOperacaoXML->Text(), "Venda de mercadoria");
      DriverPeloXML::Clica(*F.BtnSair);
    });
  }
  const auto& Mostrados = Janelas.Mostrados();
  const auto Dialogo =
      std::find_if(Mostrados.begin(), Mostrados.end(), [](const auto& M) { return M.Classe == "TOpenDialog"; });
  // The iterator is used on the next line, so the test stops if no file dialog was recorded.
  ASSERT_NE(Dialogo, Mostrados.end());
  EXPECT_EQ(Dialogo->Textos, (std::vector<std::string>{"Arquivo XML/TXT - NF-e|*.XML;*.TXT|Arquivo XML - NF-e|*.XML|"
                                                       "Arquivo TXT - NF-e|*.TXT"}));
}

// A path that names no file is refused as it is left, the focus kept on it.
TEST_F(GeraNFSaidaPeloXML, CaminhoInexistenteRecusadoAoSair) {
  Abre([&](TGeraNFSaidaPeloXML& F) {
    DriverPeloXML::Clica(*F.ECArquivoXML);
    DriverPeloXML::Digita((Pasta / "nao-existe.xml").string());
    DriverPeloXML::Pressiona(Teclas::VK_TAB);
    // The whole list is compared, so the refusal must come once and not be repeated while the
    // focus goes back to the edit.
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Arquivo XML não localizado."});
    EXPECT_EQ(F.ActiveControl(), F.ECArquivoXML);
    F.ECArquivoXML->SelectAll();
    DriverPeloXML::Digita(Grava("existe.xml", TextoXML(TDocumentoXML{})));
    DriverPeloXML::Pressiona(Teclas::VK_TAB);
    // Still the one message from before: the good path is accepted without a word, and this time
    // the focus moves on.
    EXPECT_EQ(Roteiro.Textos().size(), 1u);
    EXPECT_NE(F.ActiveControl(), F.ECArquivoXML);
    DriverPeloXML::Clica(*F.BtnSair);
  });
}

// The document's totals, services and retentions on the header with the
// operation's and the store's values; the ICMS calculation 1 for a final
// consumer of an industry, else the store's default; the station's price
// table when it has one.
TEST_F(GeraNFSaidaPeloXML, TotaisERetencoesNoCabecalho) {
  // Customer 10 becomes a final consumer, one of the two conditions for ICMS calculation 1. The
  // other, the kind of company, is varied by the cases.
  Sessao.Executa(
      {"insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
       " values (3, 1, 3, 'VAREJO', 'S')",
       "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL) values (10, 10, 'S')"});
  // The amounts differ from one another, so that a value written to the wrong column is noticed.
  // They are not meant to add up.
  const std::string Totais =
      "<ICMSTot><vBC>11.01</vBC><vICMS>1.02</vICMS><vICMSDeson>0.03</vICMSDeson><vFCP>0.00</vFCP><vBCST>4.04</vBCST>"
      "<vST>0.55</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet><vProd>15.00</vProd><vFrete>1.06</vFrete>"
      "<vSeg>0.07</vSeg><vDesc>0.08</vDesc><vII>0.09</vII><vIPI>0.10</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>0.25</vPIS>"
      "<vCOFINS>1.14</vCOFINS><vOutro>0.11</vOutro><vNF>17.20</vNF><vTotTrib>3.12</vTotTrib></ICMSTot>";
  // "I" with a final consumer gives calculation 1, and price table 3 is taken from the station.
  // "C" falls back to the store's default 2 set in SetUp, and table "0" leaves the column null.
  const struct {
    const char *TipoEmpresa, *Tabela;
    std::string Esperado;
  } Casos[] = {{"I", "3", "1|3"}, {"C", "0", "2|-"}};
  int Indice = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.TipoEmpresa);
    Sessao.Executa({std::string("update EMPRESAS set TIPOEMPRESA = '") + C.TipoEmpresa + "' where PK = 1"});
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", C.Tabela);
    TDocumentoXML D;
    D.Chave = "3524061234567800019555001000000" + std::to_string(800 + Indice) + "1000001033";
    D.Retencoes =
        "<ISSQNtot><vServ>50.00</vServ><vBC>50.00</vBC><vISS>2.50</vISS><vPIS>0.33</vPIS><vCOFINS>1.52"
        "</vCOFINS><dCompet>2024-06-03</dCompet></ISSQNtot><retTrib><vRetPIS>1.00</vRetPIS><vRetCOFINS>2.00"
        "</vRetCOFINS><vRetCSLL>0.50</vRetCSLL><vBCIRRF>40.00</vBCIRRF><vIRRF>0.60</vIRRF><vBCRetPrev>30.00"
        "</vBCRetPrev><vRetPrev>3.30</vRetPrev></retTrib>";
    const std::string Texto = TextoXML(D);
    // 10 is the length of the closing tag </ICMSTot>, so Fim is the first position behind the
    // group and the whole group is exchanged.
    const size_t Inicio = Texto.find("<ICMSTot>"), Fim = Texto.find("</ICMSTot>") + 10;
    const std::string Arquivo =
        Grava("totais" + std::to_string(Indice++) + ".xml", Texto.substr(0, Inicio) + Totais + Texto.substr(Fim));
    const int Pk = Abre([&](TGeraNFSaidaPeloXML& F) {
      Confirma(F, Arquivo);
      ASSERT_TRUE(F.NotaAberta());
      EXPECT_EQ(F.cdsNotaFiscalSaida.FieldByName("CalcNomeEntidade").AsString(), "CLIENTE DO XML LTDA");
      // The name comes from the document, while the CNPJ is shown with its mask although the
      // document has digits only.
      EXPECT_EQ(F.cdsNotaFiscalSaida.FieldByName("CalcCNPJEntidade").AsString(), "11.222.333/0001-81");
      DriverPeloXML::Clica(*F.BtnGrava);
    });
    ASSERT_NE(Pk, 0);
    const std::string Nota = " from NOTAFISCALSAIDA where PK = " + std::to_string(Pk);
    // The discount 0.08 is expected in two columns, the first discount and the total discount. The
    // relieved ICMS 0.03 goes to VALORICMSZFM and the approximate taxes 3.12 to
    // VALORTOTALIMPOSTOS.
    EXPECT_EQ(Valor("select VALORTOTALIMPOSTOS || '|' || BASEICMS || '|' || TOTALICMS || '|' || VALORICMSZFM || '|' ||"
                    " BASEICMSSUBSTTRIB || '|' || VALORICMSSUBSTTRIB || '|' || TOTALMERCADORIAS || '|' || VALORFRETE ||"
                    " '|' || VALORSEGURO || '|' || VALORPRIMEIRODESC || '|' || VALORTOTALDESCONTO || '|' || VALORII ||"
                    " '|' || TOTALIPI || '|' || VALORPISMERCADORIAS || '|' || VALORCOFINSMERCADORIAS || '|' ||"
                    " VALORDESPACESSORIA || '|' || TOTALNOTASAIDA" +
                    Nota),
              "3.12|11.01|1.02|0.03|4.04|0.55|15.00|1.06|0.07|0.08|0.08|0.09|0.10|0.25|1.14|0.11|17.20");
    // The last value is worked out and not read: the retentions of PIS, COFINS and CSLL, 1.00 +
    // 2.00 + 0.50, make 3.50. Income tax and social security stay out of this sum and have their
    // own columns.
    EXPECT_EQ(Valor("select VALORSERVICO || '|' || VALORISS || '|' || VALORPISSERVICO || '|' || VALORCOFINSSERVICO ||"
                    " '|' || VALORPISRETIDO || '|' || VALORCOFINSRETIDO || '|' || VALORCSLL || '|' || BASEIR || '|' ||"
                    " VALORIRRETIDO || '|' || BASEINSS || '|' || VALORINSS || '|' || VALOROUTROSIMPSERV" +
                    Nota),
              "50.00|2.50|0.33|1.52|1.00|2.00|0.50|40.00|0.60|30.00|3.30|3.50");
    EXPECT_EQ(Valor("select ENTRADASAIDA || FK_FINALIDADEEMISSAONF || INIBELCTOESTOQUE || SERVICONOMUNICIPIO ||"
                    " NOTAEMITIDA || NOTASERVICO || '|' || FK_TIPOCALCULOICMS || '|' ||"
                    " coalesce(FK_TABELAPRECOVENDA || '', '-')" +
                    Nota),
              "S1NNNN|" + C.Esperado);
  }
  GravaIniCliente("Client", "TabelaPreco", "0");
}

// One item with every group mapped: its values, shares, CEST, FCI and
// notes, the ICMS with reduction and substitution, the import tax with its
// rate rounded to a whole number, the IPI with its framing, PIS and COFINS.
TEST_F(GeraNFSaidaPeloXML, ItemComTodosOsGrupos) {
  std::string Texto = TextoXML(TDocumentoXML{});
  // Each pair looks for text written by ItemXML, and the pairs do not overlap. The group for IPI
  // and import tax is put between ICMS and PIS by means of the two tags that meet there, which
  // still meet after ICMS00 has become ICMS70.
  for (const auto& [De, Para] : std::vector<std::pair<std::string, std::string>>{
           {"<NCM>73181500</NCM>", "<NCM>73181500</NCM><CEST>1000100</CEST>"},
           {"<vUnTrib>1.5000000000</vUnTrib><indTot>1</indTot></prod>",
            "<vUnTrib>1.5000000000</vUnTrib><vFrete>1.10</vFrete><vSeg>0.20</vSeg><vDesc>0.30</vDesc>"
            "<vOutro>0.40</vOutro><indTot>1</indTot><nFCI>12345678-ABCD-1234-ABCD-123456789012</nFCI></prod>"},
           {"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>15.00</vBC><pICMS>18.0000</pICMS>"
            "<vICMS>2.70</vICMS></ICMS00>",
            "<ICMS70><orig>1</orig><CST>70</CST><modBC>3</modBC><pRedBC>10.0000</pRedBC><vBC>13.50</vBC>"
            "<pICMS>18.0000</pICMS><vICMS>2.43</vICMS><modBCST>4</modBCST><pMVAST>40.0000</pMVAST>"
            "<pRedBCST>5.0000</pRedBCST><vBCST>19.95</vBCST><pICMSST>18.0000</pICMSST><vICMSST>1.16</vICMSST>"
            "</ICMS70>"},
           {"</ICMS><PIS>",
            "</ICMS><IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>15.00</vBC><pIPI>5.0000</pIPI><vIPI>0.75"
            "</vIPI></IPITrib></IPI><II><vBC>15.00</vBC><vDespAdu>2.00</vDespAdu><vII>1.13</vII><vIOF>0.12</vIOF>"
            "</II><PIS>"},
           {"</imposto></det>", "</imposto><infAdProd>LOTE 9</infAdProd></det>"}})
    Texto = Troca(Texto, De, Para);
  const int Pk = Abre([&](TGeraNFSaidaPeloXML& F) {
    Confirma(F, Grava("grupos.xml", Texto));
    ASSERT_TRUE(F.NotaAberta());
    EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("CalcCodigoFCI").AsString(),
              "12345678-ABCD-1234-ABCD-123456789012");
    DriverPeloXML::Clica(*F.BtnGrava);
  });
  ASSERT_NE(Pk, 0);
  const std::string Item = " from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " + std::to_string(Pk);
  // The codes are stored with their masks: CEST 1000100 as 10.001.00 and NCM 73181500 as
  // 7318.15.00. The origin is compared by its code, since the item stores only the key of that
  // table.
  EXPECT_EQ(
      Valor("select INFORMACOESADICIONAIS || '|' || INCORPORANOTOTAL || '|' || VALORUNITARIOBRUTO || '|' ||"
            " VALORTOTAL || '|' || FRETEPROPORCIONAL || '|' || SEGUROPROPORCIONAL || '|' ||"
            " DESCONTOPROPORCIONAL || '|' || DESPACESSORIAPROPORCIONAL || '|' || CEST || '|' || CLASSIFICACAOIPI ||"
            " '|' || (select CODIGO from ORIGEMMERCADORIA where PK = FK_ORIGEMMERCADORIA)" +
            Item),
      "LOTE 9|S|1.500000|15.00|1.10|0.20|0.30|0.40|10.001.00|7318.15.00|1");
  // The own ICMS and the one by substitution have different bases and amounts but the same rate of
  // 18, so only the base and the value columns can reveal an exchange between the two.
  EXPECT_EQ(Valor("select REDUCAOICMS || '|' || BASEICMS || '|' || ALIQUOTAICMS || '|' || VALORICMS || '|' ||"
                  " IVASUBSTTRIB || '|' || REDUCAOICMSSUBSTTRIB || '|' || BASEICMSSUBSTTRIB || '|' ||"
                  " ALIQUOTAICMSSUBSTTRIB || '|' || VALORICMSSUBSTTRIB" +
                  Item),
            "10.0000|13.50|18.00|2.43|40.0000|5.0000|19.95|18.00|1.16");
  // The document gives no rate for the import tax. It is worked out as 1.13 / 15.00 = 7.53 percent
  // and expected as 8.00.
  EXPECT_EQ(
      Valor("select BASEII || '|' || VALORII || '|' || ALIQUOTAII || '|' || DESPESASADUANEIRAS || '|' ||"
            " VALORIOFIMPORTACAO || '|' || (select CODIGO from ENQUADRAMENTOIPI where PK = FK_ENQUADRAMENTOIPI) ||"
            " '|' || BASEIPI || '|' || ALIQUOTAIPI || '|' || VALORIPI || '|' || FK_TIPOCALCULOPISCOFINS || '|' ||"
            " BASEPIS || '|' || ALIQUOTAPIS || '|' || VALORPIS || '|' || BASECOFINS || '|' || ALIQUOTACOFINS ||"
            " '|' || VALORCOFINS" +
            Item),
      "15.00|1.13|8.00|2.00|0.12|999|15.00|5.00|0.75|1|15.00|1.65|0.25|15.00|7.60|1.14");
}

// A recipient of the country not yet registered, created on "Incluir
// Cliente / Fornecedor": a company by its CNPJ with its registrations, the
// short name cut to 30 characters, its billing address and phone; the
// invoice, its title and its items' natures follow the new entity.
TEST_F(GeraNFSaidaPeloXML, ClienteNovoDoPaisCriadoComEnderecoETelefone) {
  TDocumentoXML D;
  D.Destinatario = "<CNPJ>11444777000161</CNPJ>";
  // 48 characters, of which the short name is to keep the first 30. The cut falls in the middle of
  // a word, so it is a plain cut by length.
  D.NomeDestinatario = "COMERCIO DE FERRAGENS E PARAFUSOS DO BRASIL LTDA";
  D.Duplicatas = "<dup><nDup>001</nDup><dVenc>2024-07-08</dVenc><vDup>15.00</vDup></dup>";
  // The recipient is turned into a taxpayer with a state and a municipal registration, so that
  // both can be looked for in the new record.
  std::string Texto = Troca(TextoXML(D), "<indIEDest>9</indIEDest>",
                            "<indIEDest>1</indIEDest><IE>123456789012</IE>"
                            "<IM>98765</IM>");
  Texto = Troca(Texto, "<xBairro>Jardins</xBairro>", "<xCpl>SALA 4</xCpl><xBairro>Jardins</xBairro>");
  const int Pk = Abre([&](TGeraNFSaidaPeloXML& F) {
    Confirma(F, Grava("novo.xml", Texto));
    ASSERT_TRUE(F.NotaAberta());
    ASSERT_TRUE(F.BtnIncluirEntidade->Enabled());
    // The nature is already 60 before the customer exists. It is checked again after the
    // inclusion, because the new entity makes the natures of the items be determined once more.
    EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("FK_NATUREZAFISCAL").AsInteger(), 60);
    DriverPeloXML::Clica(*F.BtnIncluirEntidade);
    EXPECT_NE(F.cdsNotaFiscalSaida.FieldByName("FK_ENTIDADES").AsInteger(), 0);
    // The title was made before the customer existed, so the inclusion has to give it the key as
    // well. Otherwise it would be saved without a debtor.
    EXPECT_EQ(F.cdsTitulos.FieldByName("FK_ENTIDADES").AsInteger(),
              F.cdsNotaFiscalSaida.FieldByName("FK_ENTIDADES").AsInteger());
    EXPECT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("FK_NATUREZAFISCAL").AsInteger(), 60);
    DriverPeloXML::Clica(*F.BtnGrava);
  });
  ASSERT_NE(Pk, 0);
  const std::string Entidade = Valor("select FK_ENTIDADES from NOTAFISCALSAIDA where PK = " + std::to_string(Pk));
  // The new entity is a customer only: the row of flags SNNNN has S for CLIENTE and N for the
  // other four. A company has its CNPJ with the mask and no CPF.
  EXPECT_EQ(
      Valor("select NOME || '|' || NOMEREDUZIDO || '|' || CNPJ || '|' || coalesce(CPF, '-') || '|' ||"
            " PESSOAJURIDICA || '|' || INSCRICAOESTADUAL || '|' || INSCRICAOCCM || '|' || CLIENTE || FORNECEDOR ||"
            " TRANSPORTADORA || DESPESA || SIMPLESNACIONAL || '|' || FK_SITUACAO || FK_TIPOCONCEITO ||"
            " FK_TIPOBLOQUEIO || '|' || FK_PAISES from ENTIDADES where PK = " +
            Entidade),
      "COMERCIO DE FERRAGENS E PARAFUSOS DO BRASIL LTDA|COMERCIO DE FERRAGENS E PARAFU|11.444.777/0001-61|-|S|"
      "123456789012|98765|SNNNN|111|1");
  // The address is the one of the document, with the CEP completed to eight digits and the state
  // found by its abbreviation, as the record stores the state's key.
  EXPECT_EQ(
      Valor("select E.ENDERECO || '|' || E.NUMERO || '|' || E.COMPLEMENTO || '|' || E.BAIRRO || '|' || E.CIDADE ||"
            " '|' || E.CEP || '|' || E.CODIGOMUNICIPIO || '|' || S.SIGLAESTADOS from ENTIDADESENDERECOS E join"
            " ESTADOS S on S.PK = E.FK_ESTADOS where E.FK_TIPOENDERECOS = 2 and E.FK_ENTIDADES = " +
            Entidade),
      "Avenida Brasil|2000|SALA 4|Jardins|Sao Paulo|01430-001|3550308|SP");
  // One phone row is expected, the ten digits of the document split into area code and number.
  EXPECT_EQ(
      Valor("select list(FK_TIPOTELEFONE || ' ' || TELEFONE) from ENTIDADESTELEFONE where FK_ENTIDADES = " + Entidade),
      "2 (11) 3333-4444");
  // The saved title carries the new customer too, so the key given to it in the dialog was written
  // along with the invoice.
  EXPECT_EQ(Valor("select FK_ENTIDADES from TITULOPAGARRECEBER where FK_NOTAFISCALSAIDA = " + std::to_string(Pk)),
            Entidade);
}

}  // namespace
