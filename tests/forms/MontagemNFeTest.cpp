// The NF-e built from an outgoing invoice's rows, read through the
// operations form's datasets from a real database: each group's rules as a
// table of cases, the built note signed with the test certificate and
// checked against the official schema and by xmlsec1, CarregaNFe's choice
// between the filed XML and a new build, and the authorised file recorded
// again by the XML dialog, built back and copied.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/nfe/NFeRTXT.h"
#include "fiscal/nfe/NFeW.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "forms/faturamento/GeraNFSaidaPeloXML.h"
#include "forms/faturamento/SelDuplicaNFSaida.h"
#include "forms/fiscal/ConfiguracaoNFe.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "forms/produtos/CadProdutos.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "regras/faturamento/TotaisNota.h"
#include "regras/faturamento/TributacaoItem.h"
#include "regras/fiscal/CaminhosXML.h"
#include "regras/fiscal/MontagemNFe.h"
#include "regras/impostos/LibImpostos.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/fiscal/core/EsquemaXml.h"
#include "tests/fiscal/nfe/NotasTeste.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/NotaNFeTeste.h"
#include "tests/forms/RegrasNFeTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using TLeitura = std::function<std::string(const TNFe&)>;

// One row of a table of cases. Tag only labels the failure message; the value checked comes from
// Le, which reads the built TNFe directly, so the two must be kept in step by hand. Le may join
// several fields with "|" or ";", and then Esperado has to repeat the same order and separators,
// empty fields included.
struct TCasoNFe {
  const char* Caso;
  // These statements run after NotaBase, so an empty list means the case checks the base invoice
  // itself.
  std::vector<std::string> Mudancas;  // run over the base invoice
  const char* Tag;
  TLeitura Le;
  std::string Esperado;
};

// Fixture shared by the tests of the build: a database session seeded in SetUp, the operations
// form over it, and the steps that several tests repeat. Each test gets a new object, but the
// cases of one table share its database, which is why their loops run NotaBase again before each
// case.
class MontagemNFe : public ::testing::Test {
protected:
  // The default argument lets the test framework construct the fixture without arguments, while
  // MontagemNFeTcp passes its own transport. The session is opened here, before SetUp runs any
  // statement on it.
  explicit MontagemNFe(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}

  // Puts the three things a build needs in place: the rows, the ini file with the technical
  // responsible, and the component's certificate and schema folder. Cadastros goes first, then the
  // invoice of NotaBase.
  void SetUp() override {
    // The process number keeps two test programs running at once out of each other's folder. Tests
    // of the same process share the name, one after the other, and TearDown removes it between
    // them.
    Pasta = std::filesystem::temp_directory_path() / ("kv_montagem_nfe_" + std::to_string(getpid()));
    std::filesystem::create_directories(Pasta);
    Sessao.Executa(Cadastros);
    Sessao.Executa(NotaBase);
    KvAmbiente().Versao = "1.0";
    KvAmbiente().ArquivoIni = "MontagemNFe.ini";
    // An ini file left by an interrupted run is removed before the keys are written, so that no
    // old key survives into the test. The file's name was set just above and has to be in place
    // before its path is asked for.
    std::filesystem::remove(KvAmbiente().CaminhoArquivoIni());
    // The CNPJ is written with its punctuation on purpose: the PR case of GruposPelasLinhasDaNota
    // expects it in the note as 11222333000181, digits only. The SP case expects no CNPJ there
    // although these keys are set.
    GravaIniCliente("DFe", "ResponsavelTecnicoCNPJ", "11.222.333/0001-81");
    GravaIniCliente("DFe", "ResponsavelTecnicoContato", "SUPORTE");
    GravaIniCliente("DFe", "ResponsavelTecnicoEmail", "suporte@exemplo.com.br");
    GravaIniCliente("DFe", "ResponsavelTecnicoFone", "1133334444");
    TConfiguracoesNFe& C = Form.NFe.Configuracoes();
    // The certificate file, its password and the CA are what Assina needs later. The same CA file
    // is handed to xmlsec1 in AssinaEConfere, so the certificate and the trusted root have to come
    // from the same test set.
    C.Certificados().AtribuiArquivoPFX(CertificadosTeste().ClientePfx().string());
    C.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
    C.Certificados().AtribuiArquivoCA(CertificadosTeste().CA().string());
    C.Arquivos().AtribuiPathSchemas(KV_ESQUEMAS_NFE);
    // Files the component saves go below Pasta, so TearDown takes them away with the rest.
    C.Arquivos().AtribuiPathSalvar((Pasta / "docs").string());
  }
  // The folder and the ini file live outside the database and the fixture's objects, so they have
  // to be removed here; the next test of the process uses the same paths.
  void TearDown() override {
    std::filesystem::remove_all(Pasta);
    std::filesystem::remove(KvAmbiente().CaminhoArquivoIni());
  }

  // The invoice read again and built as the only note.
  NotaFiscal& Monta(int PkNota = 1) {
    // Clearing first makes the new note item 0, whatever the previous call left. The reference
    // returned points into the component's list, so a caller that needs the key or the XML of an
    // earlier note copies them before calling Monta again, as NotaPeloXMLDeIdaEVolta does with
    // Chave and Original.
    Form.NFe.Notas().Limpa();
    // The datasets are read again at each call, so statements run since the last build are seen.
    // PreencheNFe works from the rows loaded here and throws when the note is refused; that
    // exception passes through Monta to the caller.
    Form.AbreNotaFiscal(PkNota);
    Form.PreencheNFe();
    return Form.NFe.Notas().PegaItemNFe(0);
  }

  // Signs the note and answers what the schema (by default the one of the
  // note's package) and xmlsec1 say, empty when both accept it.
  std::string AssinaEConfere(NotaFiscal& Nota, const char* Esquema = nullptr) {
    // The schema's folder follows the note itself: a note built for one package is checked against
    // that package's files, without the test naming it.
    const std::string Pacote(SubpastaDoPacote(PacoteDaNFe(Nota.NFe)));
    // With no schema given the method calls itself with the default one. The temporary string
    // lives until the end of the full expression, so the pointer from c_str() stays valid during
    // the whole inner call.
    if (!Esquema) return AssinaEConfere(Nota, (Pacote + "nfe_v4.00.xsd").c_str());
    // Signing fills TextoXmlAssinado, the text every check below works on. Callers also rely on
    // this side effect: after AssinaEConfere they read the signed XML from the note.
    Nota.Assina();
    // The schema is checked twice, here by ValidaContraEsquema on the text and below by the
    // xmllint program on the file, so a defect in one checker does not hide a wrong note.
    std::string Erros = ValidaContraEsquema(Nota.TextoXmlAssinado, Esquema);
    // One fixed name, overwritten at each call; the file holds the last note checked and is not
    // meant to be kept.
    const std::filesystem::path Arquivo = Pasta / "assinada.xml";
    GravaArquivo(Arquivo, Nota.TextoXmlAssinado);
    std::string Saida;
    if (ExecutaPrograma(
            {"/usr/bin/xmllint", "--noout", "--schema", std::string(KV_ESQUEMAS_NFE) + "/" + Esquema, Arquivo.string()},
            &Saida) != 0)
      Erros += "xmllint: " + Saida;
    // The signature refers to infNFe by its Id, and an XML parser without a DTD does not know
    // which attribute is an identifier. The --id-attr option tells xmlsec1 so; without it the
    // reference is not found and the verification fails. The CA is given as trusted because the
    // test certificate is not signed by a public authority.
    if (ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", "infNFe", "--trusted-pem",
                         CertificadosTeste().CA().string(), Arquivo.string()},
                        &Saida) != 0)
      Erros += "xmlsec1: " + Saida;
    // The complaints of all the checks are joined in one text, so a test that compares it with ""
    // prints every reason at once when it fails.
    return Erros;
  }

  // The base invoice, changed by Mudancas, built, signed and filed as
  // authorised, then recorded again from that file by the XML dialog for a
  // customer it creates; the recorded invoice built and signed again, then
  // copied by the database.
  void NotaPeloXMLDeIdaEVolta(const std::vector<std::string>& Mudancas = {});
  // The note signed and filed with its authorisation as "<key>-procNFe.xml",
  // checked against the processed-NF-e schema of its package.
  std::filesystem::path ArquivoAutorizado(NotaFiscal& Nota);
  // Operation 40 of exits to customers, products taken by their codes, the
  // keys the dialog writes past the base rows, series 1.
  void PreparaGravacaoPeloXML();
  // The reform's groups of the worked cases, built from the invoice's columns.
  void GruposDaReformaPelasColunas();

  // Holds the files the test writes: the signed note, the authorised file and the folder of filed
  // XMLs.
  std::filesystem::path Pasta;
  // The order of these members matters. They are built from top to bottom and destroyed from
  // bottom to top, so the form and its datasets go away while the session they read from is still
  // open.
  TSessaoTelas Sessao;
  TForm Dono{nullptr};
  // Takes the address of Dono, which therefore has to be declared before it. Tests reach the
  // component as Form.NFe and set the clock through Form.Relogio.
  TOperacoesDFe Form{&Dono};
};

// The same over TCP: the server on 127.0.0.1 with a database made by the
// database tool.
class MontagemNFeTcp : public MontagemNFe {
protected:
  // Only the transport differs, and the helpers are inherited. That is why the longer scenarios
  // are members of MontagemNFe: a test of each fixture can call the same body.
  MontagemNFeTcp() : MontagemNFe(TTransporte::Tcp) {}
};

// The index starts at 0 while the tags in the tables count from 1 as the layout does:
// "det[3]/prod/cEAN" is read with Item(N, 2).
const TDetCollectionItem& Item(const TNFe& N, size_t I) { return N.det.PegaItem(I); }

// The recipient's name the writer puts in a file of homologation.
constexpr const char* NomeEmHomologacao = "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";

}  // namespace

// Runs the whole table through the same path: base invoice, changes of the case, build, reading of
// one value, signature and validation. Since each case is also signed and checked against the
// schema, a change added here has to leave an invoice the rules accept, not just give the value
// under test.
TEST_F(MontagemNFe, GruposPelasLinhasDaNota) {
  // Where a number is expected as text, both sides go through the same conversion, std::to_string
  // of ParaReal(), which prints six decimals. 40.00 is therefore compared as "40.000000", and an
  // expectation typed with two decimals would fail.
  const std::vector<TCasoNFe> Casos = {
      {"CPF com inscrição",
       {},
       "ide/indFinal",
       [](const TNFe& N) { return ConverteIndFinalEmTexto(N.ide.indFinal); },
       "1"},
      {"CPF com inscrição",
       {},
       "dest/indIEDest",
       [](const TNFe& N) { return ConverteIndIeDestEmTexto(N.dest.indIEDest); },
       "9"},
      {"CPF com inscrição", {}, "dest/IE", [](const TNFe& N) { return N.dest.IE; }, "110042490114"},
      {"isenta",
       {"update NOTAFISCALSAIDA set INSCESTADUAL = ' isenta ' where PK = 1"},
       "dest/indIEDest",
       [](const TNFe& N) { return ConverteIndIeDestEmTexto(N.dest.indIEDest) + "|" + N.dest.IE; },
       "2|"},
      {"telefone", {}, "dest/enderDest/fone", [](const TNFe& N) { return N.dest.enderDest.fone; }, "0033334444"},
      {"entrega na mesma rua",
       {"insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, ENDERECO) values (4, 1, 4, 'RUA B')"},
       "entrega/xLgr",
       [](const TNFe& N) { return N.entrega.xLgr; },
       ""},
      {"entrega noutra rua",
       {"insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, ENDERECO, NUMERO, BAIRRO, CEP, CIDADE,"
        " CODIGOMUNICIPIO, UF) values (4, 1, 4, 'RUA C', '5', 'MOOCA', '03003-000', 'SAO PAULO', 3550308, 'SP')"},
       "entrega/xLgr",
       [](const TNFe& N) { return N.entrega.xLgr + "|" + std::to_string(N.entrega.CEP); },
       "RUA C|3003000"},
      {"CT-e referenciado",
       {"insert into NFSREFERENCIADASMANUAL (PK, FK_NOTAFISCALSAIDA, CHAVENFE) values (1, 1,"
        " '35240312345678000195570010000000011000000010')",
        "insert into NFSREFERENCIADASMANUAL (PK, FK_NOTAFISCALSAIDA, CHAVENFE) values (2, 1,"
        " '3524.0312.3456.7800.0195.5500.1000.0000.0110.0000.0010')"},
       "ide/NFref",
       [](const TNFe& N) { return N.ide.NFref.PegaItem(0).refCTe + "|" + N.ide.NFref.PegaItem(1).refNFe; },
       "35240312345678000195570010000000011000000010|35240312345678000195550010000000011000000010"},
      {"autorizados",
       {},
       "autXML",
       [](const TNFe& N) {
         // Joining the entries with ";" checks their number and their order in one comparison; an
         // entry too many or a pair swapped changes the text.
         std::string R;
         for (size_t I = 0; I < N.autXML.Quantidade(); ++I) R += N.autXML.PegaItemNFe(I).CNPJCPF + ";";
         return R;
       },
       "11222333000181;12345678909;"},
      {"forma 7 com o componente normal",
       {"update NOTAFISCALSAIDA set FORMAEMISSAONFE = 7 where PK = 1"},
       "ide/tpEmis",
       [](const TNFe& N) { return ConverteTipoEmissaoEmTexto(N.ide.tpEmis); },
       "1"},
      {"forma 2 guardada",
       {"update NOTAFISCALSAIDA set FORMAEMISSAONFE = 2 where PK = 1"},
       "ide/tpEmis",
       [](const TNFe& N) { return ConverteTipoEmissaoEmTexto(N.ide.tpEmis); },
       "2"},
      {"EAN-13", {}, "det[1]/prod/cEAN", [](const TNFe& N) { return Item(N, 0).prod.cEAN; }, "7891234567895"},
      {"EAN-8", {}, "det[2]/prod/cEAN", [](const TNFe& N) { return Item(N, 1).prod.cEAN; }, "01234567"},
      {"código interno", {}, "det[3]/prod/cEAN", [](const TNFe& N) { return Item(N, 2).prod.cEAN; }, "SEM GTIN"},
      {"DUN-14",
       {"update PRODUTOS set FK_TIPOCODIGOBARRAS = 4 where PK = 1"},
       "det[1]/prod/cEANTrib",
       [](const TNFe& N) { return Item(N, 0).prod.cEANTrib; },
       "07891234567895"},
      {"outro tipo",
       {"update PRODUTOS set FK_TIPOCODIGOBARRAS = 5 where PK in (1, 3)"},
       "det/prod/cEAN",
       [](const TNFe& N) { return Item(N, 0).prod.cEAN + "|" + Item(N, 2).prod.cEAN; },
       "7891234567895|000000000555"},
      {"saída com hora",
       {"update NOTAFISCALSAIDA set DATASAIDA = date '2024-03-06', HORASAIDA = time '08:15:00' where PK = 1"},
       "ide/dhSaiEnt",
       [](const TNFe& N) { return FormataDataHoraUtcPorCodigoUf(N.ide.cUF, N.ide.dSaiEnt, N.ide.FusoSaiEnt); },
       "2024-03-06T08:15:00-03:00"},
      {"descrição longa",
       {},
       "det[3]/prod/xProd",
       [](const TNFe& N) { return Item(N, 2).prod.xProd; },
       "REF-9 " + std::string(114, 'A')},
      {"serviço", LinhaDeServico, "det[4]/prod/NCM", [](const TNFe& N) { return Item(N, 3).prod.NCM; }, "00"},
      {"serviço", LinhaDeServico, "det[4]/imposto",
       [](const TNFe& N) {
         // The question here is which tax groups get written, and that is decided by the writer,
         // so the XML is generated and searched. The writer takes a reference that is not const,
         // hence the cast of the note received by the reader.
         TNFeW Escritor(const_cast<TNFe&>(N));
         Escritor.GeraXml();
         const std::string& Xml = Escritor.Gerador.ArquivoFormatoXML;
         // From item 4 to the end of the text. The service is the last item, so no other item's
         // groups follow it, and the totals do not confuse the search because their tags, such as
         // "<ICMSTot>", do not match "<ICMS>". If item 4 were missing, find would give npos and
         // substr would throw, which fails the test.
         const std::string Servico = Xml.substr(Xml.find("<det nItem=\"4\">"));
         std::string Grupos;
         // The groups found are put together in the order of this list, so "<ISSQN><PIS>" says at
         // the same time that ICMS, IPI and II are absent.
         for (const char* G : {"<ICMS>", "<IPI>", "<II>", "<ISSQN>", "<PIS>"})
           Grupos += Servico.find(G) == std::string::npos ? "" : G;
         return Grupos;
       },
       "<ISSQN><PIS>"},
      {"serviço", LinhaDeServico, "det[4]/imposto/ISSQN",
       [](const TNFe& N) {
         // The service's own group: municipality, code of the service list, kind of taxation and
         // base, the last one as the text of 10.01.
         const TISSQN& I = Item(N, 3).imposto.ISSQN;
         return std::to_string(I.cMunFG) + "|" + I.cListServ + "|" + ConverteSitTribIssqnEmTexto(I.cSitTrib) + "|" +
                std::to_string(I.vBC.ParaReal());
       },
       "3550308|14.01|N|" + std::to_string(Currency::DeReal(10.01L).ParaReal())},
      {"regime normal com 45",
       {},
       "det[3]/imposto/ICMS/CST",
       [](const TNFe& N) { return ConverteCstIcmsEmTexto(Item(N, 2).imposto.ICMS.CST); },
       "00"},
      {"IPI 9 na saída",
       {},
       "det[2]/imposto/IPI/CST",
       [](const TNFe& N) { return ConverteCstIpiEmTexto(Item(N, 1).imposto.IPI.CST); },
       "99"},
      {"IPI 9 na entrada",
       {"update NOTAFISCALSAIDA set ENTRADASAIDA = 'E' where PK = 1",
        "update ITENSNOTAFISCALSAIDA set FK_NATUREZAFISCAL = 5 where FK_NOTAFISCALSAIDA = 1"},
       "det[2]/imposto/IPI/CST",
       [](const TNFe& N) { return ConverteCstIpiEmTexto(Item(N, 1).imposto.IPI.CST); },
       "49"},
      {"IPI sem enquadramento",
       {},
       "det[1]/imposto/IPI/cEnq",
       [](const TNFe& N) { return Item(N, 0).imposto.IPI.cEnq; },
       "999"},
      {"IPI imune com enquadramento",
       {"update or insert into ENQUADRAMENTOIPI (PK, CODIGO) values (7, 2) matching (PK)",
        "update ITENSNOTAFISCALSAIDA set FK_ENQUADRAMENTOIPI = 7, BASEIPI = 0, ALIQUOTAIPI = 0, VALORIPI = 0,"
        " FK_SITUACAOTRIBUTARIAIPI = (select PK from SITUACAOTRIBUTARIAIPI where CODIGO = 4) where PK = 11"},
       "det[1]/imposto/IPI/cEnq",
       [](const TNFe& N) { return Item(N, 0).imposto.IPI.cEnq; },
       "002"},
      {"IPI 3 sem a configuração",
       {"update ITENSNOTAFISCALSAIDA set FK_SITUACAOTRIBUTARIAIPI = 4 where PK = 11"},
       "det[1]/imposto/IPI/cEnq",
       [](const TNFe& N) { return Item(N, 0).imposto.IPI.cEnq; },
       ""},
      {"IPI 3 com a configuração",
       {"update ITENSNOTAFISCALSAIDA set FK_SITUACAOTRIBUTARIAIPI = 4 where PK = 11",
        "update CONFIGURACAOFATURAMENTO set GERAIPINAOTRIBUTADOXML = 'S' where FK_EMPRESAS = 1"},
       "det[1]/imposto/IPI/CST",
       [](const TNFe& N) { return ConverteCstIpiEmTexto(Item(N, 0).imposto.IPI.CST); },
       "53"},
      {"PIS por substituição",
       {"update ITENSNOTAFISCALSAIDA set BASEPIS = 10, ALIQUOTAPIS = 1.65, VALORPIS = 0.17 where PK = 12"},
       "det[2]/imposto/PISST",
       [](const TNFe& N) {
         // With CST 05 the contribution belongs to the substitution group: PIS keeps value 0 and
         // PISST takes the column's 0.17, which is 10.00 x 1.65 % = 0.165 rounded up.
         const TImposto& I = Item(N, 1).imposto;
         return ConverteCstPisEmTexto(I.PIS.CST) + "|" + std::to_string(I.PIS.vPIS.ParaReal()) + "|" +
                std::to_string(I.PISST.vPIS.ParaReal());
       },
       "05|" + std::to_string(0.0L) + "|" + std::to_string(Currency::DeReal(0.17L).ParaReal())},
      {"origem 2 sem II",
       {"update ITENSNOTAFISCALSAIDA set VALORII = 5 where PK = 12"},
       "det[2]/imposto/II/vII",
       [](const TNFe& N) { return std::to_string(Item(N, 1).imposto.II.vII.ParaReal()); },
       std::to_string(0.0L)},
      {"três lotes",
       {},
       "det[1]/prod/rastro",
       [](const TNFe& N) {
         // The order is part of what is expected, and it is not the order of the lot numbers: L-2
         // comes before L-1 and L-3.
         std::string R;
         for (size_t I = 0; I < Item(N, 0).prod.rastro.Quantidade(); ++I)
           R += Item(N, 0).prod.rastro.PegaItem(I).nLote + ";";
         return R;
       },
       "L-2;L-1;L-3;"},
      {"três parcelas",
       {},
       "cobr/dup",
       [](const TNFe& N) {
         // Checks the installments and the payment together: three duplicates numbered with three
         // digits, then a single payment of kind 15 for the whole 40.00.
         std::string R;
         for (size_t I = 0; I < N.cobr.dup.Quantidade(); ++I) R += N.cobr.dup.PegaItem(I).nDup + ";";
         return R + ConverteFormaPagamentoEmTexto(N.pag.PegaItem(0).tPag) + "|" +
                std::to_string(N.pag.PegaItem(0).vPag.ParaReal());
       },
       "001;002;003;15|" + std::to_string(40.0L)},
      {"sem parcelas",
       {"delete from PARCPAGARRECEBER where FK_TITULOPAGARRECEBER = 1"},
       "pag/detPag/tPag",
       [](const TNFe& N) {
         // Without installments the note still carries one payment, of kind 90, and no billing
         // group. The expected "0|90|1" reads as 0 duplicates, an empty invoice number right after
         // it, kind 90, and 1 payment.
         return std::to_string(N.cobr.dup.Quantidade()) + N.cobr.fat.nFat + "|" +
                ConverteFormaPagamentoEmTexto(N.pag.PegaItem(0).tPag) + "|" + std::to_string(N.pag.Quantidade());
       },
       "0|90|1"},
      {"adiantamento sem mensagens",
       {"update TITULOPAGARRECEBER set VALORORIGINAL = 1274.5, VALORCREDITO = 1234.5 where PK = 1"},
       "infAdic/infCpl",
       [](const TNFe& N) { return N.infAdic.infCpl; },
       "(*) Abatimento Financeiro à Título de Adiantamento/Sinal: R$ 1.234,50"},
      {"mensagens",
       {"update NOTAFISCALSAIDA set MENSAGEMCALCULADA = 'LINHA 1' || ascii_char(13) || ascii_char(10) ||"
        " 'LINHA 2', MENSAGEMADICIONAL = 'ADICIONAL' where PK = 1"},
       "infAdic/infCpl",
       [](const TNFe& N) { return N.infAdic.infCpl; },
       "LINHA 1;LINHA 2;ADICIONAL"},
      {"5000 caracteres",
       {"update NOTAFISCALSAIDA set MENSAGEMADICIONAL = '" + std::string(5000, 'M') + "' where PK = 1"},
       "infAdic/infCpl",
       [](const TNFe& N) { return std::to_string(N.infAdic.infCpl.size()); },
       "5000"},
      {"observações sem região",
       {},
       "infAdic/obsCont",
       [](const TNFe& N) {
         // Names only, without their texts: with no region, order or salesperson linked to the
         // invoice, the purchase order is the one observation left.
         std::string R;
         for (size_t I = 0; I < N.infAdic.obsCont.Quantidade(); ++I) R += N.infAdic.obsCont.PegaItem(I).xCampo + ";";
         return R;
       },
       "Pedido de Compra;"},
      {"SP sem responsável técnico", {}, "infRespTec/CNPJ", [](const TNFe& N) { return N.infRespTec.CNPJ; }, ""},
      {"reboque de pontuação",
       {},
       "transp/reboque",
       [](const TNFe& N) {
         // A trailer plate made of punctuation alone counts as no trailer, while the volume group
         // is still written.
         return std::to_string(N.transp.reboque.Quantidade()) + "|" + std::to_string(N.transp.vol.Quantidade());
       },
       "0|1"},
      {"PR com responsável técnico",
       {"update EMPRESAS set FK_ESTADOS = 41 where PK = 1",
        "update ENDERECOSNFSAIDA set UF = 'PR', CIDADE = 'CURITIBA', CODIGOMUNICIPIO = 4106902"
        " where FK_NOTAFISCALSAIDA = 1"},
       "infRespTec",
       [](const TNFe& N) {
         // The case moves the company and the invoice's addresses to PR together, so the sale
         // stays inside one state. Moving one side only would meet the refusal 733 that
         // NotaForaDasRegrasParaAMontagem shows.
         return N.infRespTec.CNPJ + "|" + N.infRespTec.xContato + "|" + N.infRespTec.email + "|" + N.infRespTec.fone;
       },
       "11222333000181|SUPORTE|suporte@exemplo.com.br|1133334444"},
      {"observações com pedido e vendedor",
       {"insert into NOTASPEDIDOVENDA (FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (1, 1)",
        "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (1, 1, 1)"},
       "infAdic/obsCont",
       [](const TNFe& N) {
         // Here name and text are both compared, and in order: the purchase order first, then the
         // sales order, then the salesperson. NotaDaFaturaPeloServidor counts on that order when
         // it reads the sales order at index 1.
         std::string R;
         for (size_t I = 0; I < N.infAdic.obsCont.Quantidade(); ++I)
           R += N.infAdic.obsCont.PegaItem(I).xCampo + "=" + N.infAdic.obsCont.PegaItem(I).xTexto + ";";
         return R;
       },
       "Pedido de Compra=PC-77;Pedido de Venda=Pedidos: 501;Vendedor=ANA;"},
      {"endereço da transportadora",
       {},
       "transp/transporta/xEnder",
       [](const TNFe& N) { return N.transp.transporta.xEnder + "|" + N.transp.transporta.CNPJCPF; },
       (std::string(40, 'E') + ", 123456 - " + std::string(20, 'C')).substr(0, 60) + "|11222333000181"},
      {"Simples na saída com 102",
       {SimplesNacional,
        "update ITENSNOTAFISCALSAIDA set FK_SITUACAOTRIBUTARIASIMPLES = 102 where FK_NOTAFISCALSAIDA = 1"},
       "det[1]/imposto/ICMS/CSOSN",
       [](const TNFe& N) {
         // Under the Simples the item is described by its CSOSN and the CST stays empty, which is
         // the blank between the bars of "102||1"; the final 1 is the company's regime.
         return ConverteCsosnEmTexto(Item(N, 0).imposto.ICMS.CSOSN) + "|" +
                ConverteCstIcmsEmTexto(Item(N, 0).imposto.ICMS.CST) + "|" + ConverteCrtEmTexto(N.emit.CRT);
       },
       "102||1"},
      {"Simples na entrada do estrangeiro",
       [] {
         // A function called on the spot, because the case needs the statements of
         // EntradaEstrangeira plus two more. It works on a copy, so the shared list stays as it
         // was for the next cases.
         std::vector<std::string> M = EntradaEstrangeira;
         M.push_back(SimplesNacional);
         M.push_back("update ITENSNOTAFISCALSAIDA set FK_SITUACAOTRIBUTARIASIMPLES = 102 where PK = 11");
         return M;
       }(),
       "det[1]/imposto/ICMS/CSOSN", [](const TNFe& N) { return ConverteCsosnEmTexto(Item(N, 0).imposto.ICMS.CSOSN); },
       "900"},
      {"destinatário estrangeiro", EntradaEstrangeira, "dest",
       [](const TNFe& N) {
         // A recipient abroad changes eight fields at once: destination 3, not a final consumer,
         // no state registration, the foreign document, the fixed municipality 9999999 with state
         // EX, and the country's code and name.
         return ConverteIdDestEmTexto(N.ide.idDest) + "|" + ConverteIndFinalEmTexto(N.ide.indFinal) + "|" +
                ConverteIndIeDestEmTexto(N.dest.indIEDest) + "|" + N.dest.idEstrangeiro + "|" +
                std::to_string(N.dest.enderDest.cMun) + "|" + N.dest.enderDest.UF + "|" +
                std::to_string(N.dest.enderDest.cPais) + "|" + N.dest.enderDest.xPais;
       },
       "3|0|9|AR30123|9999999|EX|639|Argentina"},
      {"declaração de importação", EntradaEstrangeira, "det[1]/prod/DI",
       [](const TNFe& N) {
         // Reads the declaration and its first addition from item 1, then counts the declarations
         // of item 2, and ends with the import tax of item 1. PegaItem(0) is used without a count
         // before it, so the case depends on EntradaEstrangeira giving item 1 a declaration with
         // at least one addition.
         const TDICollectionItem& DI = Item(N, 0).prod.DI.PegaItem(0);
         return DI.nDI + "|" + DI.xLocDesemb + "|" + DI.cExportador + "|" + std::to_string(DI.adi.PegaItem(0).nAdicao) +
                "|" + std::to_string(Item(N, 1).prod.DI.Quantidade()) + "|" +
                std::to_string(Item(N, 0).imposto.II.vII.ParaReal());
       },
       "2400012345|SANTOS|20|1|1|" + std::to_string(1.0L)},
      {"PIS por quantidade",
       {},
       "det[3]/imposto/PISST/qBCProd",
       [](const TNFe& N) { return std::to_string(Item(N, 2).imposto.PISST.qBCProd.ParaReal()); },
       std::to_string(2.0L)},
      {"intermediador",
       {"update NOTAFISCALSAIDA set FK_INTEGRADORMARKETPLACE = 1 where PK = 1"},
       "infIntermed",
       [](const TNFe& N) {
         // The marketplace linked to the invoice alters two indicators of ide as well as adding
         // its own group, so the three are checked together: presence 2, intermediary 1, then the
         // CNPJ and the seller's identifier.
         return ConverteIndPresEmTexto(N.ide.indPres) + "|" + ConverteIndIntermedEmTexto(N.ide.indIntermed) + "|" +
                N.infIntermed.CNPJ + "|" + N.infIntermed.idCadIntTran;
       },
       "2|1|11222333000181|LOJA-1"},
      {"natOp", {}, "ide/natOp", [](const TNFe& N) { return N.ide.natOp; }, "VENDA"},
  };
  for (const TCasoNFe& C : Casos) {
    // Case names repeat, such as the three of the service line, so the tag is added to tell them
    // apart in a failure.
    SCOPED_TRACE(std::string(C.Caso) + ": " + C.Tag);
    Sessao.Executa(NotaBase);
    // One case turns this setting on. It is put back to 'N' before each case so that the outcome
    // does not depend on the order of the table: "IPI 3 sem a configuração" expects an empty cEnq
    // just because the setting is off.
    Sessao.Executa({"update CONFIGURACAOFATURAMENTO set GERAIPINAOTRIBUTADOXML = 'N' where FK_EMPRESAS = 1"});
    Sessao.Executa(C.Mudancas);
    NotaFiscal& Nota = Monta();
    // An expectation and not an assertion, so a wrong case is reported and the rest of the table
    // still runs.
    EXPECT_EQ(C.Le(Nota.NFe), C.Esperado);
    EXPECT_EQ(AssinaEConfere(Nota), "");
  }
}

// An invoice the authority would refuse stops its build with the refusals.
TEST_F(MontagemNFe, NotaForaDasRegrasParaAMontagem) {
  // The expected text is the whole message: a first line with the invoice's number, then one line
  // for each rule broken, separated by CR and LF. The first case breaks two rules and expects
  // both, so the build has to gather the refusals and not stop at the first.
  const struct {
    const char* Caso;
    std::vector<std::string> Mudancas;
    const char* Mensagem;
  } Casos[] = {
      {"venda interna para outro estado",
       {"update ENDERECOSNFSAIDA set UF = 'RJ', CIDADE = 'RIO DE JANEIRO', CODIGOMUNICIPIO = 3304557"
        " where FK_NOTAFISCALSAIDA = 1"},
       "Nota 100 recusada pelas regras da SEFAZ:\r\n"
       "733 - Rejeição: CFOP de operação interna e idDest <> 1\r\n"
       "694 - Rejeição: Não informado o grupo de ICMS para a UF de destino"},
      {"total um centavo acima",
       {"update NOTAFISCALSAIDA set TOTALNOTASAIDA = 40.01 where PK = 1"},
       "Nota 100 recusada pelas regras da SEFAZ:\r\n"
       "610 - Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa(NotaBase);
    Sessao.Executa(C.Mudancas);
    // The steps of Monta written out so that only PreencheNFe stands inside the try. An error
    // while the invoice is read then escapes and fails the test, and is not taken for a refusal.
    Form.NFe.Notas().Limpa();
    Form.AbreNotaFiscal(1);
    try {
      Form.PreencheNFe();
      // Reached when no exception came. Without this line an invoice wrongly accepted would leave
      // the test passing.
      ADD_FAILURE() << "built";
    } catch (const EVEZuNFeException& E) {
      // Comparing the full text also fixes the order of the rules. In the second case the items
      // add up to 40.00 against a total of 40.01, so a difference of one cent is already refused.
      EXPECT_EQ(std::string(E.what()), C.Mensagem);
    }
  }
}

// The other side of the limit in GruposPelasLinhasDaNota: 5000 characters are built and written,
// 5001 stop the build.
TEST_F(MontagemNFe, MensagensAcimaDe5000CaracteresParamAMontagem) {
  Sessao.Executa({"update NOTAFISCALSAIDA set MENSAGEMADICIONAL = '" + std::string(5001, 'M') + "' where PK = 1",
                  "update EMPRESAS set FK_ESTADOS = 41 where PK = 1"});
  Form.AbreNotaFiscal(1);
  try {
    Form.PreencheNFe();
    ADD_FAILURE() << "built";
  } catch (const std::runtime_error& E) {
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare their
    // addresses.
    EXPECT_STREQ(E.what(), MensagemTamanhoMensagensNFe);
  }
  // The note stopped halfway stays in the component's list, so a caller that goes on after this
  // error has to clear the list. The message text and the observations are still empty, which
  // shows that the length is checked before either is filled in. The count is asserted because the
  // next line takes item 0.
  ASSERT_EQ(Form.NFe.Notas().Quantidade(), 1u);
  const TNFe& N = Form.NFe.Notas().PegaItemNFe(0).NFe;
  EXPECT_EQ(N.infAdic.infCpl, "");
  EXPECT_EQ(N.infAdic.obsCont.Quantidade(), 0u);
}

// PR asks for the technical responsible; the signed note passes the schema
// and its signature verifies.
TEST_F(MontagemNFe, NotaAssinadaValidaNoEsquema) {
  // Three invoices as different as possible, each checked against the schema, the signature and
  // the authority's rules. The tables elsewhere look at single values; here no value is expected,
  // only acceptance.
  const struct {
    const char* Caso;
    std::vector<std::string> Mudancas;
  } Casos[] = {
      {"venda em SP", {}},
      {"entrada do estrangeiro no Simples",
       [] {
         // Adds the Simples regime to a copy of the foreign purchase, so that both sets of rules
         // meet in one note.
         std::vector<std::string> M = EntradaEstrangeira;
         M.push_back(SimplesNacional);
         return M;
       }()},
      {"venda em PR com lotes, referências e mensagens",
       {"update EMPRESAS set FK_ESTADOS = 41, CODIGOMUNICIPIO = 4106902, MUNICIPIO = 'CURITIBA' where PK = 1",
        "update ENDERECOSNFSAIDA set UF = 'PR', CIDADE = 'CURITIBA', CODIGOMUNICIPIO = 4106902"
        " where FK_NOTAFISCALSAIDA = 1",
        "update NOTAFISCALSAIDA set MENSAGEMCALCULADA = 'A' || ascii_char(10) || 'B' where PK = 1",
        "insert into NFSREFERENCIADASMANUAL (PK, FK_NOTAFISCALSAIDA, CHAVENFE) values (1, 1,"
        " '35240312345678000195550010000000011000000010')"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa(NotaBase);
    Sessao.Executa(C.Mudancas);
    NotaFiscal& Nota = Monta();
    EXPECT_EQ(AssinaEConfere(Nota), "");
    // The rules are applied to the signed text, which AssinaEConfere has just filled in, so this
    // line has to come after it.
    EXPECT_EQ(RegrasNFeTeste::ConfereRegrasNFe(Nota.TextoXmlAssinado), "");
    // The numeric code that enters the access key must not repeat the invoice's number, since the
    // authority refuses such a key.
    EXPECT_NE(Nota.NFe.ide.cNF, Nota.NFe.ide.nNF);
  }
}

namespace {

// The computer's zone set to TZ while it lives.
class TFusoDoComputador {
public:
  // Changes the zone of the whole process, so it suits only code that does not read local time in
  // another thread meanwhile. The object restores the earlier state when its scope ends, even if
  // an assertion leaves the block early.
  explicit TFusoDoComputador(const char* TZ) {
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may no longer be valid after the variable changes.
    if (const char* Antes = std::getenv("TZ")) FAntes = Antes;
    setenv("TZ", TZ, 1);
    // The C library keeps the zone it last read. localtime_r is not obliged to look at TZ again,
    // so tzset has to be called after the change for it to take effect.
    tzset();
  }
  // A variable that did not exist is removed and not set to an empty text: an empty TZ means UTC,
  // whereas an absent one means the computer's own zone.
  ~TFusoDoComputador() {
    if (FAntes)
      setenv("TZ", FAntes->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  // A copy would restore the zone a second time, at a moment of its own, so copying is ruled out.
  TFusoDoComputador(const TFusoDoComputador&) = delete;
  TFusoDoComputador& operator=(const TFusoDoComputador&) = delete;

private:
  // Without a value when TZ was not set before, which the destructor has to tell from a TZ that
  // was set and empty.
  std::optional<std::string> FAntes;
};

// The computer's clock reading at an instant given in UTC.
TDateTime RelogioDoComputador(int Ano, int Mes, int Dia, int Hora, int Minuto) {
  // Goes from UTC to an instant and from there to the local reading in the zone in force at the
  // call. Called under a TFusoDoComputador it answers for that zone: 2024-03-05 12:30 UTC is 21:30
  // in Tokyo and 04:30 in Los Angeles. The fields of std::tm count years from 1900 and months from
  // 0, hence the adjustments both ways.
  std::tm Utc{};
  Utc.tm_year = Ano - 1900;
  Utc.tm_mon = Mes - 1;
  Utc.tm_mday = Dia;
  Utc.tm_hour = Hora;
  Utc.tm_min = Minuto;
  // timegm reads the fields as UTC whatever TZ says; mktime would read them in the computer's zone
  // and the instant would move with it.
  const std::time_t Instante = timegm(&Utc);
  std::tm Local{};
  localtime_r(&Instante, &Local);
  // The result carries no zone, like any reading of a clock, so the code under test has to find
  // the state's time from it and the computer's zone.
  return EncodeDate(Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday) +
         EncodeTime(Local.tm_hour, Local.tm_min, Local.tm_sec, 0);
}

// The text of a tag in the note's XML as the writer writes it.
std::string TextoDaTag(const TNFe& N, const std::string& Tag) {
  // Generates the XML anew from the note, which need not be signed, and takes the first occurrence
  // of the tag. It suits a tag without attributes and with plain text inside, because the value
  // ends at the next "<".
  TNFeW Escritor(const_cast<TNFe&>(N));
  Escritor.GeraXml();
  const std::string& Xml = Escritor.Gerador.ArquivoFormatoXML;
  const size_t Inicio = Xml.find("<" + Tag + ">");
  // An absent tag gives an empty text. In the table below an empty dhSaiEnt therefore means that
  // the tag is not written.
  if (Inicio == std::string::npos) return {};
  // Skips the name and the two signs around it: for "dhEmi" the value starts 7 characters after
  // the "<".
  const size_t Valor = Inicio + Tag.size() + 2;
  return Xml.substr(Valor, Xml.find('<', Valor) - Valor);
}

}  // namespace

// dhEmi and dhSaiEnt on the clock of the company's state, worked out from
// the legal time of each state at 12:30 UTC, whatever the computer's zone:
// the same answers on a UTC computer and on computers far from Brazil.
TEST_F(MontagemNFe, MomentoDaEmissaoNoRelogioDoEstado) {
  // Each row gives an instant and the text expected in the note. 12:30 UTC is 09:30 in SP, at
  // -03:00, and 10:30 in January 2018, when summer time made it -02:00. An issue date other than
  // the day of the clock gives midnight of that date. In the night row 01:30 UTC of the 6th is
  // still 22:30 of the 5th in SP, and the note carries the 5th although the row's issue date is
  // the 6th.
  const struct {
    const char* Caso;
    // Used as the key of ESTADOS and as the company's state, so it is at once the state's official
    // code and the row's primary key.
    int cUF;
    const char* DataEmissao;
    int Instante[5];  // UTC
    // One text for two columns, cut at its first comma when the statement is built, so it has to
    // hold the date, a comma and the time, with null for a time that is missing.
    const char* Saida;  // DATASAIDA and HORASAIDA, or nothing
    const char* dhEmi;
    const char* dhSaiEnt;
  } Casos[] = {
      {"SP", 35, "2024-03-05", {2024, 3, 5, 12, 30}, "", "2024-03-05T09:30:00-03:00", ""},
      {"AM", 13, "2024-03-05", {2024, 3, 5, 12, 30}, "", "2024-03-05T08:30:00-04:00", ""},
      {"AC", 12, "2024-03-05", {2024, 3, 5, 12, 30}, "", "2024-03-05T07:30:00-05:00", ""},
      {"RO", 11, "2024-03-05", {2024, 3, 5, 12, 30}, "", "2024-03-05T08:30:00-04:00", ""},
      {"RR", 14, "2024-03-05", {2024, 3, 5, 12, 30}, "", "2024-03-05T08:30:00-04:00", ""},
      {"MT", 51, "2024-03-05", {2024, 3, 5, 12, 30}, "", "2024-03-05T08:30:00-04:00", ""},
      {"MS", 50, "2024-03-05", {2024, 3, 5, 12, 30}, "", "2024-03-05T08:30:00-04:00", ""},
      {"PE com Fernando de Noronha", 26, "2024-03-05", {2024, 3, 5, 12, 30}, "", "2024-03-05T09:30:00-03:00",
       ""},
      {"SP no horário de verão", 35, "2018-01-10", {2018, 1, 10, 12, 30}, "", "2018-01-10T10:30:00-02:00", ""},
      {"MS no horário de verão", 50, "2018-01-10", {2018, 1, 10, 12, 30}, "", "2018-01-10T09:30:00-03:00", ""},
      {"BA sem horário de verão", 29, "2018-01-10", {2018, 1, 10, 12, 30}, "", "2018-01-10T09:30:00-03:00", ""},
      {"nota de um dia anterior", 35, "2024-03-04", {2024, 3, 5, 12, 30}, "", "2024-03-04T00:00:00-03:00", ""},
      {"noite em SP, dia seguinte em UTC", 35, "2024-03-06", {2024, 3, 6, 1, 30}, "",
       "2024-03-05T22:30:00-03:00", ""},
      {"saída com hora em SP", 35, "2024-03-05", {2024, 3, 5, 12, 30}, "date '2024-03-06', time '08:15:00'",
       "2024-03-05T09:30:00-03:00", "2024-03-06T08:15:00-03:00"},
      {"saída com hora no AM", 13, "2024-03-05", {2024, 3, 5, 12, 30}, "date '2024-03-06', time '08:15:00'",
       "2024-03-05T08:30:00-04:00", "2024-03-06T08:15:00-04:00"},
      {"saída sem hora no dia da emissão", 35, "2024-03-05", {2024, 3, 5, 12, 30}, "date '2024-03-05', null",
       "2024-03-05T09:30:00-03:00", "2024-03-05T09:30:00-03:00"},
      {"saída sem hora noutro dia", 35, "2024-03-05", {2024, 3, 5, 12, 30}, "date '2024-03-07', null",
       "2024-03-05T09:30:00-03:00", "2024-03-07T00:00:00-03:00"},
  };
  for (const char* TZ : {"UTC", "Asia/Tokyo", "America/Los_Angeles"}) {
    // Declared inside the loop so that each zone is undone before the next one is set. It has to
    // exist before RelogioDoComputador is called, which reads the zone in force.
    const TFusoDoComputador Fuso(TZ);
    for (const auto& C : Casos) {
      SCOPED_TRACE(std::string(TZ) + ": " + C.Caso);
      Sessao.Executa(NotaBase);
      // A row without exit data still has to clear both columns, so the empty text becomes a pair
      // of nulls that the cut at the comma can divide.
      const std::string Saida = *C.Saida ? std::string(C.Saida) : "null, null";
      // The addresses follow the company to the same state, so the sale stays internal and the
      // rules do not stop the build for a reason foreign to the test.
      Sessao.Executa({"update EMPRESAS set FK_ESTADOS = " + std::to_string(C.cUF) + " where PK = 1",
                      "update ENDERECOSNFSAIDA set UF = (select SIGLAESTADOS from ESTADOS where PK = " +
                          std::to_string(C.cUF) + ") where FK_NOTAFISCALSAIDA = 1",
                      "update NOTAFISCALSAIDA set DATAEMISSAO = date '" + std::string(C.DataEmissao) +
                          "', DATASAIDA = " + Saida.substr(0, Saida.find(',')) +
                          ", HORASAIDA = " + Saida.substr(Saida.find(',') + 1) + " where PK = 1"});
      const auto& I = C.Instante;
      const TDateTime Relogio = RelogioDoComputador(I[0], I[1], I[2], I[3], I[4]);
      // The reading is captured by value and returned at every call, so the clock stands still
      // while the note is built.
      Form.Relogio = [Relogio] { return Relogio; };
      const NotaFiscal& Nota = Monta();
      // Read from the written XML and not from the note's fields, because the offset at the end,
      // such as "-03:00", is part of what is checked.
      EXPECT_EQ(TextoDaTag(Nota.NFe, "dhEmi"), C.dhEmi);
      EXPECT_EQ(TextoDaTag(Nota.NFe, "dhSaiEnt"), C.dhSaiEnt);
    }
  }
}

// One payment per means and term of the installments (cash when due on the
// issue day, 05/03/2024), each the sum of its installments; the largest
// takes what the installments miss of the note's 40,00. Kind 7 is the
// company's own, named " Pix ".
TEST_F(MontagemNFe, PagamentosPelaFormaDeCadaParcela) {
  // Builds the changes of a case from the columns of the three installments, whose keys are 1 to
  // 3. TituloPelasParcelas closes the list because it has to run when the installments already
  // have their new values.
  const auto Parcelas = [](const char* P1, const char* P2, const char* P3) {
    const auto Linha = [](int Pk, const char* Valores) {
      return "update PARCPAGARRECEBER set " + std::string(Valores) + " where PK = " + std::to_string(Pk);
    };
    return std::vector<std::string>{Linha(1, P1), Linha(2, P2), Linha(3, P3), TituloPelasParcelas};
  };
  // Worked example of the last row: the installments are 10.00 in cash and 20.00 + 5.00 by boleto,
  // 35.00 in all. The note is of 40.00, so the 5.00 missing goes to the larger payment, and the
  // result is 10.00 and 30.00. In the row of the cards the payment due on the issue day comes
  // first, though it is the second installment's.
  const struct {
    const char* Caso;
    std::vector<std::string> Mudancas;
    const char* Pagamentos;  // tPag|indPag|vPag|xPag of each detPag
  } Casos[] = {
      {"sem forma: boleto", {}, "15|1|40.00|;"},
      {"título em cheque", {"update TITULOPAGARRECEBER set FK_TIPOPAGAMENTORECEBIMENTO = 2 where PK = 1"},
       "02|1|40.00|;"},
      {"cada parcela numa forma",
       Parcelas("FK_TIPOPAGAMENTORECEBIMENTO = 1, DATAVENCIMENTO = date '2024-03-05', VALORTOTAL = 20",
                "FK_TIPOPAGAMENTORECEBIMENTO = 7, VALORTOTAL = 10", "FK_TIPOPAGAMENTORECEBIMENTO = 5, VALORTOTAL = 10"),
       "01|0|20.00|;17|1|10.00|;99|1|10.00|Depósito em Conta;"},
      {"cartões e crédito",
       Parcelas("FK_TIPOPAGAMENTORECEBIMENTO = 3, VALORTOTAL = 20",
                "FK_TIPOPAGAMENTORECEBIMENTO = 4, DATAVENCIMENTO = date '2024-03-05', VALORTOTAL = 15",
                "FK_TIPOPAGAMENTORECEBIMENTO = 11, VALORTOTAL = 5"),
       "04|0|15.00|;03|1|20.00|;99|1|5.00|Crédito;"},
      {"duas parcelas de boleto e uma de PIX",
       Parcelas("FK_TIPOPAGAMENTORECEBIMENTO = 6, VALORTOTAL = 15", "FK_TIPOPAGAMENTORECEBIMENTO = 7, VALORTOTAL = 10",
                "FK_TIPOPAGAMENTORECEBIMENTO = 6, VALORTOTAL = 15"),
       "15|1|30.00|;17|1|10.00|;"},
      {"adiantamento fora das parcelas",
       Parcelas("FK_TIPOPAGAMENTORECEBIMENTO = 1, DATAVENCIMENTO = date '2024-03-05', VALORTOTAL = 10",
                "FK_TIPOPAGAMENTORECEBIMENTO = 6, VALORTOTAL = 20", "FK_TIPOPAGAMENTORECEBIMENTO = 6, VALORTOTAL = 5"),
       "01|0|10.00|;15|1|30.00|;"},
  };
  // The kind of payment is created once, before the loop, and "update or insert" lets the
  // statement work whether or not the row exists. The blanks around the name are there to be
  // ignored: the payment has to come out as kind 17 and with no description.
  Sessao.Executa({"update or insert into TIPOPAGAMENTORECEBIMENTO (PK, CODIGO, DESCRICAO) values (7, 7, ' Pix ')"
                  " matching (PK)"});
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa(NotaBase);
    Sessao.Executa(C.Mudancas);
    NotaFiscal& Nota = Monta();
    std::string Pagamentos;
    for (size_t I = 0; I < Nota.NFe.pag.Quantidade(); ++I) {
      const TpagCollectionItem& P = Nota.NFe.pag.PegaItem(I);
      // The description is filled in for kind 99 alone, so in the other payments the text ends in
      // "|;".
      Pagamentos += ConverteFormaPagamentoEmTexto(P.tPag) + "|" + ConverteIndPagEmTexto(P.indPag) + "|" +
                    P.vPag.ParaTexto(2) + "|" + P.xPag + ";";
    }
    EXPECT_EQ(Pagamentos, C.Pagamentos);
    EXPECT_EQ(AssinaEConfere(Nota), "");
  }
}

// Only the note whose items carry an interstate sharing percentage gets the
// interstate totals; the next note of the run starts without the mark.
TEST_F(MontagemNFe, PartilhaInterestadualSoNaNotaQueATem) {
  // Sold to a consumer in RJ, every item with its share; then the same
  // invoice sold in SP, the FCP of the state's own.
  Sessao.Executa(
      {"update ENDERECOSNFSAIDA set UF = 'RJ', CIDADE = 'RIO DE JANEIRO', CODIGOMUNICIPIO = 3304557"
       " where FK_NOTAFISCALSAIDA = 1",
       "update ITENSNOTAFISCALSAIDA set FK_NATUREZAFISCAL = 4, PERCPARTILHAINTERESTADUAL = 100"
       " where FK_NOTAFISCALSAIDA = 1",
       "update ITENSNOTAFISCALSAIDA set VALORICMSINTERESTUFDESTINO = 1.5, VALORFCPUFDESTINO = 0.5 where PK = 11",
       "update NOTAFISCALSAIDA set VALORICMSINTERESTUFDESTINO = 1.5, VALORFCPUFDESTINO = 0.5 where PK = 1"});
  // The list is cleared once, for the first note. The second is added without clearing, since the
  // point is two notes built in a row by the same form; Monta would throw the first away.
  Form.NFe.Notas().Limpa();
  Form.AbreNotaFiscal(1);
  Form.PreencheNFe();
  // Only the percentage goes back to 0. The columns keep the 1.5 of the destination's ICMS and the
  // 0.5 of its FCP, so the second note shows that the percentage, and not the presence of values,
  // decides which totals are written.
  Sessao.Executa(
      {"update ENDERECOSNFSAIDA set UF = 'SP', CIDADE = 'SAO PAULO', CODIGOMUNICIPIO = 3550308"
       " where FK_NOTAFISCALSAIDA = 1",
       "update ITENSNOTAFISCALSAIDA set FK_NATUREZAFISCAL = 1, PERCPARTILHAINTERESTADUAL = 0"
       " where FK_NOTAFISCALSAIDA = 1"});
  Form.AbreNotaFiscal(1);
  Form.PreencheNFe();
  ASSERT_EQ(Form.NFe.Notas().Quantidade(), 2u);
  // Both references are taken after the second note is in the list, so no addition comes between
  // taking them and using them.
  const TICMSTot& Primeira = Form.NFe.Notas().PegaItemNFe(0).NFe.total.ICMSTot;
  const TICMSTot& Segunda = Form.NFe.Notas().PegaItemNFe(1).NFe.total.ICMSTot;
  EXPECT_EQ(Primeira.vICMSUFDest, Currency::DeReal(1.5L));
  // The same 0.5 has two places: with the interstate share the plain FCP total stays at zero, and
  // in the internal sale it is vFCP that receives it.
  EXPECT_EQ(Primeira.vFCP, Currency());
  EXPECT_EQ(Segunda.vICMSUFDest, Currency());
  EXPECT_EQ(Segunda.vFCP, Currency::DeReal(0.5L));
}

// With the flag the filed XML is loaded as it is (its signature's digest
// the stored one); without the file, or without the flag, the note is built.
TEST_F(MontagemNFe, CarregaNFePeloXmlGuardadoOuMontando) {
  // Sets the folder where filed XMLs are looked for to the test's own, before any loading.
  Sessao.Executa(
      {"update CONFIGURACAOFATURAMENTO set DIRETORIONFEARQUIVOSXML = '" + Pasta.string() + "' where FK_EMPRESAS = 1"});
  // The note built and signed here is the material for the file. Its key, digest, text and numeric
  // code are copied because each CarregaNFe below replaces the notes of the component.
  NotaFiscal& Montada = Monta();
  Montada.Assina();
  // The Id is the prefix "NFe" followed by the 44 digits of the key, so the first three characters
  // are dropped.
  const std::string Chave = Montada.NFe.infNFe.Id.substr(3);
  const std::string Resumo = Montada.NFe.Signature.DigestValue;
  const std::string Assinada = Montada.TextoXmlAssinado;
  const int CodigoNumerico = Montada.NFe.ide.cNF;
  Sessao.Executa({"update NOTAFISCALSAIDA set CHAVENFE = '" + Chave + "' where PK = 1"});
  // Read again so that the dataset has the key just stored; the path below also takes its issue
  // date from there.
  Form.AbreNotaFiscal(1);
  // The path comes from MontaCaminhoXMLNFe with the folder, the issue date and the key, and not
  // from a name typed in the test. Its folders may not exist yet, hence the create_directories
  // that follows.
  const std::filesystem::path Arquivo =
      MontaCaminhoXMLNFe(Pasta.string(), Form.cdsNotas.FieldByName("DataEmissao").AsDateTime(), Chave);
  std::filesystem::create_directories(Arquivo.parent_path());
  GravaArquivo(Arquivo, Assinada);

  ASSERT_TRUE(Form.CarregaNFe(true));
  ASSERT_EQ(Form.NFe.Notas().Quantidade(), 1u);
  // The digest tells the two ways apart: a note loaded from the file brings the one it was signed
  // with, a note just built has none.
  EXPECT_EQ(Form.NFe.Notas().PegaItemNFe(0).NFe.Signature.DigestValue, Resumo);
  EXPECT_EQ(Form.NFe.Notas().PegaItemNFe(0).ArquivoXml, Arquivo.string());

  // The file is still there, so what is tested is that the flag set to false leaves it aside.
  ASSERT_TRUE(Form.CarregaNFe(false));
  ASSERT_EQ(Form.NFe.Notas().Quantidade(), 1u);
  EXPECT_EQ(Form.NFe.Notas().PegaItemNFe(0).NFe.Signature.DigestValue, "");
  // The code comes out the same as in the first build because the key is now stored in the
  // invoice; otherwise a rebuilt note would have another key.
  EXPECT_EQ(Form.NFe.Notas().PegaItemNFe(0).NFe.ide.cNF, CodigoNumerico);

  // With the flag on and no file, loading falls back to building and still answers true, so true
  // alone does not mean that a filed XML was found.
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Form.CarregaNFe(true));
  EXPECT_EQ(Form.NFe.Notas().PegaItemNFe(0).NFe.Signature.DigestValue, "");

  // An invoice that does not exist gives false and an empty list, although the call before had
  // left a note in it.
  Form.AbreNotaFiscal(999);
  EXPECT_FALSE(Form.CarregaNFe(true));
  EXPECT_EQ(Form.NFe.Notas().Quantidade(), 0u);
}

// Layout 3.10 on the component: the payment indicator by the installments,
// no GTIN text for an internal code, and the signed note valid by the 3.10
// schema.
TEST_F(MontagemNFe, Leiaute310) {
  // The layout is chosen before any build, because it changes what PreencheNFe puts in the note.
  // The component belongs to this test's form, so the setting does not reach other tests.
  Form.NFe.Configuracoes().Geral().AtribuiVersaoDF(ve310);
  const struct {
    const char* Caso;
    std::vector<std::string> Mudancas;
    // 0 for payment at sight, 1 for payment by term, 2 for the rest. A single installment due on
    // the issue day gives 0, the same installment in a foreign currency gives 2, and so does an
    // invoice with no installments.
    const char* indPag;
  } Casos[] = {
      {"três parcelas", {}, "1"},
      {"uma parcela na emissão",
       {"delete from PARCPAGARRECEBER where PK > 1",
        "update PARCPAGARRECEBER set DATAVENCIMENTO = date '2024-03-05' where PK = 1", TituloPelasParcelas},
       "0"},
      {"uma parcela depois da emissão", {"delete from PARCPAGARRECEBER where PK > 1", TituloPelasParcelas}, "1"},
      {"uma parcela em moeda estrangeira",
       {"delete from PARCPAGARRECEBER where PK > 1",
        "update PARCPAGARRECEBER set DATAVENCIMENTO = date '2024-03-05' where PK = 1",
        "update TITULOPAGARRECEBER set FK_MOEDAS = 7 where PK = 1", TituloPelasParcelas},
       "2"},
      {"sem parcelas", {"delete from PARCPAGARRECEBER where FK_TITULOPAGARRECEBER = 1", TituloPelasParcelas}, "2"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa(NotaBase);
    Sessao.Executa(C.Mudancas);
    NotaFiscal& Nota = Monta();
    EXPECT_EQ(ConverteIndPagEmTexto(Nota.NFe.ide.indPag), C.indPag);
    // In layout 4.00 the same product gives "SEM GTIN", as GruposPelasLinhasDaNota expects; here
    // the field has to be empty.
    EXPECT_EQ(Nota.NFe.det.PegaItem(2).prod.cEAN, "");
    // The schema is named because the default of AssinaEConfere is the file of layout 4.00.
    EXPECT_EQ(AssinaEConfere(Nota, "nfe_v3.10.xsd"), "");
  }
}

// Fuel with CIDE, an export line, and the contingency period of a note sent
// in contingency.
TEST_F(MontagemNFe, CombustivelExportacaoEContingencia) {
  // Fuel goes on item 11 and export on item 12, so each group can also be checked for its absence
  // in the other item.
  Sessao.Executa(
      {"insert into DETALHAMENTOCOMBUSTIVEL (FK_ITENSNOTAFISCALSAIDA, CODIGOANP, DESCRICAOANP, UFCONSUMO, BASECIDE,"
       " ALIQUOTACIDE, VALORCIDE) values (11, 210203001, 'GLP', 'SP', 100, 0.05, 5)",
       "insert into ITENSNOTAEXPORTACAO (FK_ITENSNOTAFISCALSAIDA, NUMERODRAWBACK, REGISTROEXPORTACAO)"
       " values (12, '0012', '24/123-4')",
       "update NOTAFISCALSAIDA set FORMAEMISSAONFE = 2, EXPORTACAOLOCALEMBARQUE = 'PORTO', EXPORTACAOUFSAIDA = 'SP',"
       " EXPORTACAOLOCALSAIDA = 'SANTOS' where PK = 1",
       "insert into CONTINGENCIANFE (PK, DATAENTRADA, HORAENTRADA, JUSTIFICATIVA)"
       " values (1, date '2024-03-05', time '10:30:00', 'FALHA NA COMUNICACAO COM A SEFAZ')"});
  // The reference stays good to the end of the test because nothing builds or clears a note after
  // it.
  const TNFe& N = Monta().NFe;
  EXPECT_EQ(Item(N, 0).prod.comb.cProdANP, 210203001);
  EXPECT_EQ(Item(N, 0).prod.comb.CIDE.vCIDE, Currency(5));
  // Item 2 has no fuel row, so nothing read for item 1 may remain in it. The count of export
  // groups of item 1 below asks the same in the other direction.
  EXPECT_EQ(Item(N, 1).prod.comb.cProdANP, 0);
  ASSERT_EQ(Item(N, 1).prod.detExport.Quantidade(), 1u);
  // Leading zeros are dropped, "0012" giving "12", and the registry number loses its punctuation,
  // "24/123-4" giving "241234".
  EXPECT_EQ(Item(N, 1).prod.detExport.PegaItem(0).nDraw, "12");
  EXPECT_EQ(Item(N, 1).prod.detExport.PegaItem(0).nRE, "241234");
  EXPECT_EQ(Item(N, 0).prod.detExport.Quantidade(), 0u);
  EXPECT_EQ(N.exporta.UFSaidaPais, "SP");
  // The invoice has a place of shipment, PORTO, and a place of exit, SANTOS; the exit is the one
  // that goes into this tag.
  EXPECT_EQ(N.exporta.xLocExporta, "SANTOS");
  EXPECT_EQ(ConverteTipoEmissaoEmTexto(N.ide.tpEmis), "2");
  EXPECT_EQ(N.ide.xJust, "FALHA NA COMUNICACAO COM A SEFAZ");
  // Date and time come from two columns of the contingency row and have to be joined in one
  // moment.
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", N.ide.dhCont), "2024-03-05 10:30");
}

// An invoice of three installments linked to a sales order, its NF-e built
// from the datasets read over TCP and signed: valid, its key and duplicates
// those of the invoice, the same key again once the key is stored.
TEST_F(MontagemNFeTcp, NotaDaFaturaPeloServidor) {
  // Stops at once if the session is not over TCP. The rest would pass on the other transport as
  // well and would then prove nothing about the server.
  ASSERT_TRUE(Sessao.PorTcp());
  // The customer and the first item's product as their registrations save
  // them, their keys past the rows of the fixture.
  Sessao.Executa({"alter sequence G_ENTIDADES restart with 1000", "alter sequence G_CLIENTES restart with 1000",
                  "alter sequence G_PRODUTOS restart with 1000", "alter sequence G_GRADEPRODUTO restart with 1000"});
  // The customer and the product are created before the invoice points to them, and their keys
  // come back from the functions since the sequences hand them out. The restart at 1000 keeps them
  // away from the fixed keys of the base rows.
  const std::string Cliente = std::to_string(NovoCliente("900", "CONSTRUTORA", {{"FK_PAISES", "1"}}));
  const std::string Produto = std::to_string(NovoProduto("P900", "PARAFUSO"));
  Sessao.Executa({
      "insert into NOTASPEDIDOVENDA (FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (1, 1)",
      "update NOTAFISCALSAIDA set FK_ENTIDADES = " + Cliente + " where PK = 1",
      "update ITENSNOTAFISCALSAIDA set FK_GRADEPRODUTOS = " + Produto + ", CODIGOPRODUTO = 'P900'"
      " where FK_NOTAFISCALSAIDA = 1 and CODITEM = 1",
  });
  // Built after the updates, so the datasets read over the server already have the new customer
  // and the product's code.
  NotaFiscal& Nota = Monta();
  EXPECT_EQ(AssinaEConfere(Nota), "");
  const TNFe& N = Nota.NFe;
  const std::string Chave = N.infNFe.Id.substr(3);
  ASSERT_EQ(Chave.size(), 44u);
  int Digito = -1;
  // The last of the 44 digits is worked out again from the first 43 and compared both with the
  // key's text and with the note's cDV field, which are filled in separately.
  ASSERT_TRUE(CalculaDigitoChaveAcesso(Digito, Chave.substr(0, 43)));
  EXPECT_EQ(std::to_string(Digito), Chave.substr(43));
  EXPECT_EQ(N.ide.cDV, Digito);
  EXPECT_NE(N.ide.cNF, N.ide.nNF);
  EXPECT_EQ(N.ide.nNF, 100);
  EXPECT_EQ(Item(N, 0).prod.cProd, "P900");
  std::string Duplicatas;
  // The duplicates are turned into one text of number, due date and value, in the form the query
  // below gives the installments, so the two lists can be compared whole.
  for (size_t I = 0; I < N.cobr.dup.Quantidade(); ++I) {
    const TDupCollectionItem& D = N.cobr.dup.PegaItem(I);
    Duplicatas += D.nDup + " " + FormatDateTime("dd/mm/yyyy", D.dVenc) + " " + std::to_string(D.vDup.ParaReal()) + ";";
  }
  std::string Parcelas;
  // lpad brings the installment's number to the three digits of nDup, and the order by due date is
  // the order the duplicates are expected in. The value goes through std::stold and back so that
  // both sides print the same decimals.
  for (const auto& L : Sessao.Linhas("select lpad(NUMERODAPARCELA, 3, '0'), DATAVENCIMENTO, VALORTOTAL"
                                     " from PARCPAGARRECEBER where FK_TITULOPAGARRECEBER = 1 order by DATAVENCIMENTO"))
    Parcelas += L[0] + " " + L[1] + " " + std::to_string(std::stold(L[2])) + ";";
  EXPECT_EQ(Duplicatas, Parcelas);
  // Index 1 because the purchase order takes index 0.
  EXPECT_EQ(N.infAdic.obsCont.PegaItem(1).xTexto, "Pedidos: 501");

  Sessao.Executa({"update NOTAFISCALSAIDA set CHAVENFE = '" + Chave + "' where PK = 1"});
  // From here on Nota and N are not used, since this build clears the list they point into. Chave
  // is a copy and survives.
  NotaFiscal& Outra = Monta();
  // The Id is read after the XML is generated; no signature is needed to compare the key.
  Outra.GeraXml();
  EXPECT_EQ(Outra.NFe.infNFe.Id.substr(3), Chave);
}

namespace {

// Invoice 1 and its installments two years later, issued on the next day's clock.
const std::vector<std::string> NotaDe2026 = {
    "update NOTAFISCALSAIDA set DATAEMISSAO = date '2026-03-10' where PK = 1",
    "update PARCPAGARRECEBER set DATAVENCIMENTO = dateadd(2 year to DATAVENCIMENTO) where FK_TITULOPAGARRECEBER = 1"};

// Base of the helpers below. Colunas is put in the statement as it stands, so it has to be a valid
// list of assignments. The base items have the keys 11, 12 and 13.
std::string ColunasDoItem(int Pk, const std::string& Colunas) {
  return "update ITENSNOTAFISCALSAIDA set " + Colunas + " where PK = " + std::to_string(Pk);
}

// Full taxation at 2026's rates: IBS of the state 0,1 %, of the municipality 0, CBS 0,9 %.
std::string Integral(int Pk, const std::string& Base, const std::string& UF, const std::string& CBS) {
  // The amounts are given by the caller and not computed, so the tests state results worked by
  // hand and do not repeat the program's arithmetic. VALORIBS receives the state's amount because
  // the municipality's is 0. For a base of 20 the caller passes 0.02 and 0.18.
  return ColunasDoItem(Pk, "CSTIBSCBS = '000', CCLASSTRIB = '000001', BASEIBSCBS = " + Base +
                               ", ALIQUOTAIBSUF = 0.1, VALORIBSUF = " + UF +
                               ", ALIQUOTAIBSMUN = 0, VALORIBSMUN = 0, VALORIBS = " + UF +
                               ", ALIQUOTACBS = 0.9, VALORCBS = " + CBS);
}

// The invoice's reform totals as saved.
std::string TotaisReforma(const std::string& Base, const std::string& UF, const std::string& Mun,
                          const std::string& IBS, const std::string& CBS, const std::string& Outros = "") {
  // Outros is glued right after the last assignment, so it has to begin with a comma, as in ",
  // VALORIS = 2", or be empty.
  return "update NOTAFISCALSAIDA set BASEIBSCBS = " + Base + ", VALORIBSUF = " + UF + ", VALORIBSMUN = " + Mun +
         ", VALORIBS = " + IBS + ", VALORCBS = " + CBS + Outros + " where PK = 1";
}

// The three items of 10,00, 10,00 and 20,00 fully taxed, and their totals.
std::vector<std::string> TresIntegrais() {
  // The totals are the sums of the rounded items: 0.01 + 0.01 + 0.02 = 0.04 of IBS and 0.09 + 0.09
  // + 0.18 = 0.36 of CBS.
  return {Integral(11, "10", "0.01", "0.09"), Integral(12, "10", "0.01", "0.09"), Integral(13, "20", "0.02", "0.18"),
          TotaisReforma("40", "0.04", "0", "0.04", "0.36")};
}

// The items of a Simples Nacional company, taxed without ICMS credit (CSOSN 102).
const char* const SemCreditoDoSimples =
    "update ITENSNOTAFISCALSAIDA set FK_SITUACAOTRIBUTARIASIMPLES = 102 where FK_NOTAFISCALSAIDA = 1";

// A comes first and B after it, so a statement of B may override what one of A wrote. A is
// received by value, which leaves the caller's list alone.
std::vector<std::string> Junta(std::vector<std::string> A, const std::vector<std::string>& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

// What the note read back differs from the note built in the reform's
// groups, and what its totals miss of its items' sums; empty when none.
std::string ConfereReformaLida(const TNFe& Montada, const std::string& Xml) {
  // Reads the XML into a component of its own, apart from the form's, so the note built and the
  // note read share nothing. Both the values written and the values read have to be right for the
  // comparison to pass.
  TVEZuNFe Leitor;
  if (!Leitor.Notas().CarregaXmlNFe(Xml)) return "sem NF-e";
  const TNFe& Lida = Leitor.Notas().PegaItemNFe(0).NFe;
  std::string Falhas;
  // Returns at once, because the loop below walks both lists with one index and would run past the
  // shorter.
  if (Lida.det.Quantidade() != Montada.det.Quantidade()) return "itens";
  for (size_t I = 0; I < Lida.det.Quantidade(); ++I) {
    const TImposto& L = Lida.det.PegaItem(I).imposto;
    const TImposto& M = Montada.det.PegaItem(I).imposto;
    // The groups are compared whole, with their own equality, so a field lost in writing or
    // reading shows up without being named here. The item in the message counts from 1, as in the
    // XML.
    if (!(L.IBSCBS == M.IBSCBS)) Falhas += "IBSCBS do item " + std::to_string(I + 1) + "; ";
    if (!(L.IS == M.IS)) Falhas += "IS do item " + std::to_string(I + 1) + "; ";
  }
  if (!(Lida.total.IBSCBSTot == Montada.total.IBSCBSTot)) Falhas += "IBSCBSTot; ";
  if (Lida.total.vIS != Montada.total.vIS) Falhas += "ISTot; ";
  if (Lida.total.vNFTot != Montada.total.vNFTot) Falhas += "vNFTot; ";
  if (!(Lida.ide.gCompraGov == Montada.ide.gCompraGov)) Falhas += "gCompraGov; ";
  // The XML is read a second time because TotalizaReforma overwrites the totals of the note it
  // gets. Lida has to keep the totals as they were in the file to be compared with the new sums.
  TVEZuNFe Somador;
  Somador.Notas().CarregaXmlNFe(Xml);
  TNFe& Somada = Somador.Notas().PegaItemNFe(0).NFe;
  TotalizaReforma(Somada);
  if (!(Somada.total.IBSCBSTot == Lida.total.IBSCBSTot)) Falhas += "IBSCBSTot não é a soma dos itens; ";
  if (Somada.total.vIS != Lida.total.vIS) Falhas += "ISTot não é a soma dos itens; ";
  // A note without the reform's groups has no vNFTot and reads as zero. Its recomputed total is
  // left out of the comparison, since the file has nothing to set against it.
  const bool ComGrupos = Lida.total.vNFTot != Currency();
  if (ComGrupos && Somada.total.vNFTot != Lida.total.vNFTot) Falhas += "vNFTot não é vNF mais IBS, CBS e IS; ";
  return Falhas;
}

// The function returns a value, so it can report failures but not use the ASSERT macros, which
// need a void return. Its callers check HasFailure afterwards and stop there if the note or the
// file was wrong.
std::filesystem::path MontagemNFe::ArquivoAutorizado(NotaFiscal& Nota) {
  EXPECT_EQ(AssinaEConfere(Nota), "");
  const std::string Chave = Nota.PegaNumId();
  std::string Assinada = Nota.TextoXmlAssinado;
  // An XML declaration may stand only at the start of a document. The signed note goes inside
  // nfeProc, so its own declaration is cut off up to the "?>".
  if (Assinada.starts_with("<?xml")) Assinada = Assinada.substr(Assinada.find("?>") + 2);
  // The note goes in as the exact text that was signed, since any change inside infNFe would break
  // its signature. The protocol number written here is the one the tests later look for in
  // PROTOCOLONFE.
  const std::string Processada =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
      Assinada +
      "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><chNFe>" + Chave +
      "</chNFe><dhRecbto>2024-03-05T10:20:30-03:00</dhRecbto><nProt>135240000012345</nProt>"
      "<digVal>KTr6gUkJ56mg+Yg5uqO2iIZYWnM=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
      "</infProt></protNFe></nfeProc>";
  const std::filesystem::path Arquivo = Pasta / (Chave + "-procNFe.xml");
  GravaArquivo(Arquivo, Processada);
  std::string Saida;
  // The file as a whole is checked against procNFe of the same package as the note, so what the
  // dialog receives has the shape of an authorised file.
  EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmllint", "--noout", "--schema",
                             std::string(KV_ESQUEMAS_NFE) + "/" + std::string(SubpastaDoPacote(PacoteDaNFe(Nota.NFe))) +
                                 "procNFe_v4.00.xsd",
                             Arquivo.string()},
                            &Saida),
            0)
      << Saida;
  return Arquivo;
}

void MontagemNFe::PreparaGravacaoPeloXML() {
  // Creates what the dialog needs to record an invoice. The base rows were inserted with fixed
  // keys, without touching the sequences, so the sequences are moved to 100 before the dialog
  // draws from them. In NotaPeloXMLComCadastrosDasTelas some keys were already drawn from 1000 on,
  // and 100 is still free.
  Sessao.Executa({
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
      " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
      " FK_NATUREZAZFM) select 40, 40, 'VENDA', 'S', 1, FK_GRUPOEMPRESAS, 1, 'C', 1, 1, 1, 1, 1, 1, 1 from EMPRESAS"
      " where PK = 1",
      "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, DESTINOCODPRODIMPORTAXML) values (1, 1, 'C')"
      " matching (FK_EMPRESAS)",
      // Past the keys the base rows were written with.
      "alter sequence G_NOTAFISCALSAIDA restart with 100", "alter sequence G_ITENSNOTAFISCALSAIDA restart with 100",
      "alter sequence G_ENDERECOSNFSAIDA restart with 100", "alter sequence G_TITULOPAGARRECEBER restart with 100",
      "alter sequence G_PARCPAGARRECEBER restart with 100", "alter sequence G_ENTIDADES restart with 100",
      "alter sequence G_ENTIDADESENDERECOS restart with 100",
  });
  // The configuration of the store is loaded again because the row above was written straight to
  // the database, behind the program's back.
  RecarregaConfiguracaoLoja();
  GravaIniCliente("Client", "SerieNota", "1");
  GravaIniCliente("Client", "TabelaPreco", "0");
}

// Used in failure messages, where the last text shown by the program is most often the reason.
// Without any message it gives an empty text and does not touch back() of an empty list.
std::string UltimaMensagem(const TRoteiroInteracao& Roteiro) {
  return Roteiro.Textos().empty() ? "" : Roteiro.Textos().back();
}

// The file typed into the dialog and confirmed under operation 40.
void ConfirmaArquivo(TGeraNFSaidaPeloXML& F, const std::filesystem::path& Arquivo) {
  // Works the dialog as a user would, click, typing and Tab, so that the fields go through their
  // own events. Tab leaves each field before the next step. Operation 40 has to exist already,
  // which is the task of PreparaGravacaoPeloXML.
  TDriverSemJanela::Clica(*F.ECArquivoXML);
  TDriverSemJanela::Digita(Arquivo.string());
  TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  TDriverSemJanela::Clica(*F.DbLCBOpNotaFiscal->Edit());
  TDriverSemJanela::Digita("40");
  TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  TDriverSemJanela::Clica(*F.BtnConfirma);
}

// The recipient registered as a new customer and the invoice saved; a save
// refused reports every message and leaves the dialog.
void GravaComNovoCliente(TGeraNFSaidaPeloXML& F, TRoteiroInteracao& Roteiro) {
  // The page is brought to the front first because the button that creates the customer is on it.
  F.PCNFe->SetActivePage(TDriverSemJanela::Procura<TTabSheet>(F, "TSDadosNota"));
  TDriverSemJanela::Clica(*F.BtnIncluirEntidade);
  TDriverSemJanela::Clica(*F.BtnGrava);
  // The invoice no longer being open is the sign that it was saved. Otherwise the lines below run:
  // each message becomes a failure, and the dialog is closed so that the modal call does not wait
  // for ever.
  if (!F.NotaAberta()) return;
  for (const std::string& T : Roteiro.Textos()) ADD_FAILURE() << T;
  // The answer is prepared before the click that asks the question.
  Roteiro.Responde("Sim");
  TDriverSemJanela::Clica(*F.BtnCancela);
  TDriverSemJanela::Clica(*F.BtnSair);
}

// The steps depend on each other: the authorised file is made from the base invoice, the dialog
// records it as a new one, that one is built again, and it is copied last. Steps whose failure
// would make the rest meaningless use ASSERT.
void MontagemNFe::NotaPeloXMLDeIdaEVolta(const std::vector<std::string>& Mudancas) {
  Sessao.Executa(Mudancas);
  NotaFiscal& Nota = Monta();
  const std::filesystem::path Arquivo = ArquivoAutorizado(Nota);
  // ArquivoAutorizado only records its failures, so the test stops here if the file is not good
  // enough to be recorded.
  ASSERT_FALSE(::testing::Test::HasFailure());
  // Key and signed text are copied now because Monta(Pk) further down clears the list that Nota
  // points into.
  const std::string Chave = Nota.PegaNumId();
  const std::string Original = Nota.TextoXmlAssinado;
  // The customer not yet registered.
  PreparaGravacaoPeloXML();
  // Counted before the dialog opens, so that exactly one more can be asked for afterwards.
  const int Entidades = std::stoi(Sessao.Valor("select count(*) from ENTIDADES"));
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // The handler has to be in place before the dialog is opened, since AbreGeraNFSaidaPeloXML
  // returns only when the dialog has closed.
  Janelas.QuandoAbrir([&](TCustomForm& Tela) {
    // The cast to a reference throws if another screen opened, so the wrong form is not worked by
    // mistake.
    auto& F = dynamic_cast<TGeraNFSaidaPeloXML&>(Tela);
    ConfirmaArquivo(F, Arquivo);
    // An ASSERT inside the handler leaves only the handler. The test itself stops further down,
    // when the key returned turns out to be 0.
    ASSERT_TRUE(F.NotaAberta()) << UltimaMensagem(Roteiro);
    EXPECT_FALSE(F.ItemIncompleto());
    GravaComNovoCliente(F, Roteiro);
  });
  const int Pk = AbreGeraNFSaidaPeloXML(nullptr);
  ASSERT_NE(Pk, 0) << UltimaMensagem(Roteiro);
  const std::string Gravada = std::to_string(Pk);
  EXPECT_EQ(std::stoi(Sessao.Valor("select count(*) from ENTIDADES")), Entidades + 1);
  // In homologation the writer replaces the recipient's name by a fixed text, and the customer is
  // created from the file, so that text is the name registered. The CPF goes into the table with
  // its punctuation, though the file has only digits.
  EXPECT_EQ(Sessao.Valor("select E.NOME || '|' || E.CPF || '|' || E.CLIENTE from ENTIDADES E join NOTAFISCALSAIDA N"
                         " on N.FK_ENTIDADES = E.PK where N.PK = " +
                         Gravada),
            std::string(NomeEmHomologacao) + "|123.456.789-09|S");
  // The recorded invoice keeps number, key and protocol of the file and is marked as transmitted
  // with 'T'. Its total is compared with that of invoice 1, the source.
  EXPECT_EQ(Sessao.Valor("select STATUSNOTA || '|' || CODIGONOTA || '|' || CHAVENFE || '|' || PROTOCOLONFE || '|' ||"
                         " TOTALNOTASAIDA from NOTAFISCALSAIDA where PK = " + Gravada),
            "T|100|" + Chave + "|135240000012345|" + Sessao.Valor("select TOTALNOTASAIDA from NOTAFISCALSAIDA where PK = 1"));
  // Item by item as the file has them: product, quantity and value; the
  // taxes' totals.
  std::string Esperado;
  // Quantities and amounts are compared as integers, the amounts in cents, so the number of
  // decimals each side prints does not matter.
  for (size_t I = 0; I < Nota.NFe.det.Quantidade(); ++I) {
    const TProd& P = Nota.NFe.det.PegaItem(I).prod;
    Esperado += (Esperado.empty() ? "" : ";") + P.cProd + "|" + std::to_string(static_cast<int>(P.qCom.ParaReal())) +
                "|" + std::to_string(static_cast<int>(P.vProd.ParaReal() * 100));
  }
  // The inner query sorts the items, because list() joins the rows in the order it receives them.
  EXPECT_EQ(Sessao.Valor("select list(CODIGOPRODUTO || '|' || cast(QUANTIDADEITEM as integer) || '|' ||"
                         " cast(VALORTOTAL * 100 as integer), ';') from (select * from ITENSNOTAFISCALSAIDA"
                         " where FK_NOTAFISCALSAIDA = " + Gravada + " order by CODITEM)"),
            Esperado);
  const TICMSTot& Totais = Nota.NFe.total.ICMSTot;
  EXPECT_EQ(Sessao.Valor("select cast(TOTALICMS * 100 as integer) || '|' || cast(TOTALMERCADORIAS * 100 as integer)"
                         " from NOTAFISCALSAIDA where PK = " + Gravada),
            std::to_string(static_cast<int>(Totais.vICMS.ParaReal() * 100)) + "|" +
                std::to_string(static_cast<int>(Totais.vProd.ParaReal() * 100)));
  EXPECT_EQ(Nota.NFe.det.Quantidade(), 3u);
  EXPECT_EQ(std::stoi(Sessao.Valor("select count(*) from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " + Gravada)),
            3);
  EXPECT_EQ(Sessao.Valor("select count(*) from PARCPAGARRECEBER P join TITULOPAGARRECEBER T on"
                         " T.PK = P.FK_TITULOPAGARRECEBER where T.FK_NOTAFISCALSAIDA = " + Gravada),
            std::to_string(Nota.NFe.cobr.dup.Quantidade()));

  // The reform's columns of the items and the header as the source invoice's.
  const auto ColunasReforma = [this](const std::string& Nota) {
    return Sessao.Valor(
               "select list(coalesce(CSTIBSCBS, '') || '|' || coalesce(CCLASSTRIB, '') || '|' || coalesce(BASEIBSCBS, 0) ||"
               " '|' || coalesce(ALIQUOTAIBSUF, 0) || '|' || coalesce(VALORIBSUF, 0) || '|' || coalesce(ALIQUOTAIBSMUN, 0) ||"
               " '|' || coalesce(VALORIBSMUN, 0) || '|' || coalesce(VALORIBS, 0) || '|' || coalesce(ALIQUOTACBS, 0) || '|' ||"
               " coalesce(VALORCBS, 0) || '|' || coalesce(PERCREDUCAOIBS, 0) || '|' || coalesce(PERCREDUCAOCBS, 0) || '|' ||"
               " coalesce(ALIQEFETIBSUF, 0) || '|' || coalesce(ALIQEFETCBS, 0), ';')"
               " from (select * from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " +
               Nota + " order by CODITEM)") +
           "/" +
           Sessao.Valor(
               "select coalesce(BASEIBSCBS, 0) || '|' || coalesce(VALORIBSUF, 0) || '|' ||"
               " coalesce(VALORIBSMUN, 0) || '|' || coalesce(VALORIBS, 0) || '|' || coalesce(VALORCBS, 0) ||"
               " '|' || coalesce(VALORIS, 0) from NOTAFISCALSAIDA where PK = " +
               Nota);
  };
  // Invoice 1 is the source of the file. In the run without changes both sides come out as blanks
  // and zeros, which shows that the recording invents no values of the reform.
  EXPECT_EQ(ColunasReforma(Gravada), ColunasReforma("1"));

  // Written back by the writer from the recorded rows, it signs and passes
  // the schema, its reform groups as the first note's.
  NotaFiscal& DeNovo = Monta(Pk);
  EXPECT_EQ(DeNovo.NFe.det.Quantidade(), 3u);
  EXPECT_EQ(AssinaEConfere(DeNovo), "");
  // The groups of the rebuilt note are compared with the XML of the first one, which closes the
  // circle from columns to file, to columns, to note.
  EXPECT_EQ(ConfereReformaLida(DeNovo.NFe, Original), "");

  // The copy by the database into the same series: a new invoice with the
  // same items and nothing of the authorisation.
  const std::string Copia = Sessao.Valor("select IPKNFGERADA from P_DUPLICANOTAFISCALSAIDA(" + Gravada + ", 1, 0)");
  ASSERT_NE(Copia, "0");
  // Status N with an empty key and an empty protocol: a copy that kept any of them would pass for
  // an authorised invoice.
  EXPECT_EQ(Sessao.Valor("select STATUSNOTA || '|' || coalesce(CHAVENFE, '') || '|' || coalesce(PROTOCOLONFE, '')"
                         " from NOTAFISCALSAIDA where PK = " + Copia),
            "N||");
  const auto Itens = [this](const std::string& Nota) {
    return Sessao.Valor("select list(CODIGOPRODUTO || '|' || QUANTIDADEITEM || '|' || VALORTOTAL, ';') from (select *"
                        " from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " + Nota + " order by CODITEM)");
  };
  EXPECT_EQ(Itens(Copia), Itens(Gravada));
}

TEST_F(MontagemNFe, NotaPeloXMLDeIdaEVolta) { NotaPeloXMLDeIdaEVolta(); }

// The same body over the server. The test framework ties a test to one fixture, so each transport
// needs a TEST_F of its own.
TEST_F(MontagemNFeTcp, NotaPeloXMLDeIdaEVolta) { NotaPeloXMLDeIdaEVolta(); }

// The same for a note of 2026 with the reform's groups, its third item
// with the 60 % reduction (0,04 % and 0,36 % of 20,00): the recorded invoice
// keeps them in its columns.
TEST_F(MontagemNFe, NotaDaReformaPeloXMLDeIdaEVolta) {
  // The clock stands on the day after the issue date of NotaDe2026. It is set on the form before
  // the first build and serves the rebuild as well.
  Form.Relogio = [] { return RelogioDoComputador(2026, 3, 11, 12, 0); };
  // NotaDe2026 goes first to set the date, then the columns of the items and last the totals: 0.01
  // + 0.01 + 0.01 = 0.03 of IBS and 0.09 + 0.09 + 0.07 = 0.25 of CBS.
  NotaPeloXMLDeIdaEVolta(Junta(
      NotaDe2026, {Integral(11, "10", "0.01", "0.09"), Integral(12, "10", "0.01", "0.09"),
                   ColunasDoItem(13,
                                 "CSTIBSCBS = '200', CCLASSTRIB = '200034', BASEIBSCBS = 20, ALIQUOTAIBSUF = 0.1,"
                                 " PERCREDUCAOIBS = 60, ALIQEFETIBSUF = 0.04, VALORIBSUF = 0.01, ALIQUOTAIBSMUN = 0,"
                                 " ALIQEFETIBSMUN = 0, VALORIBSMUN = 0, VALORIBS = 0.01, ALIQUOTACBS = 0.9,"
                                 " PERCREDUCAOCBS = 60, ALIQEFETCBS = 0.36, VALORCBS = 0.07"),
                   TotaisReforma("40", "0.03", "0", "0.03", "0.25")}));
}

// Rounds to the nearest cent. The product may fall just short of a whole number, as 0.29 x 100
// does in binary, and cutting it off would give 28 cents where 29 are meant.
long long Centavos(double Valor) { return std::llround(Valor * 100); }

// The path over TCP with the registrations their screens make: the source
// invoice's customer and two of its products saved through their providers,
// no product of the third item's code; the authorised file recorded by the
// dialog for a customer it creates, the third product registered from its
// item through "Produto"; the entity, invoice, items, taxes and installments
// read back against the file's groups; copied through the duplicate dialog
// and the copy's rows compared; the recorded invoice built again and valid.
TEST_F(MontagemNFeTcp, NotaPeloXMLComCadastrosDasTelas) {
  ASSERT_TRUE(Sessao.PorTcp());
  Sessao.Executa({"alter sequence G_ENTIDADES restart with 1000", "alter sequence G_CLIENTES restart with 1000",
                  "alter sequence G_PRODUTOS restart with 1000", "alter sequence G_GRADEPRODUTO restart with 1000"});
  // In Brazil, as the customer screen gives a new customer.
  const std::string Cliente = std::to_string(NovoCliente("900", "CONSTRUTORA", {{"FK_PAISES", "1"}}));
  // Two of the three codes get a product. The third, PX3, is left without one on purpose, so that
  // the dialog finds an item it cannot complete.
  const int Parafuso = NovoProduto("PX1", "PARAFUSO");
  const int Porca = NovoProduto("PX2", "PORCA");
  // The invoice moved to that customer keeps the recipient's data printed on
  // it, as the customer data dialog leaves them.
  const std::vector<std::string> Dados =
      Sessao.Linhas("select NOMECLIENTE, CPF, INSCESTADUAL, TELEFONE from NOTAFISCALSAIDA where PK = 1").at(0);
  // Dados was read before the invoice changes customer, and the second statement writes it back
  // after the move, so the order of the two matters. The codes of the items become PX1, PX2 and
  // PX3, which the file will carry.
  Sessao.Executa({
      "update NOTAFISCALSAIDA set FK_ENTIDADES = " + Cliente + " where PK = 1",
      "update NOTAFISCALSAIDA set NOMECLIENTE = '" + Dados[0] + "', CPF = '" + Dados[1] + "', INSCESTADUAL = '" +
          Dados[2] + "', TELEFONE = '" + Dados[3] + "' where PK = 1",
      "update ITENSNOTAFISCALSAIDA set FK_GRADEPRODUTOS = " + std::to_string(Parafuso) +
          ", CODIGOPRODUTO = 'PX1' where FK_NOTAFISCALSAIDA = 1 and CODITEM = 1",
      "update ITENSNOTAFISCALSAIDA set FK_GRADEPRODUTOS = " + std::to_string(Porca) +
          ", CODIGOPRODUTO = 'PX2' where FK_NOTAFISCALSAIDA = 1 and CODITEM = 2",
      "update ITENSNOTAFISCALSAIDA set CODIGOPRODUTO = 'PX3' where FK_NOTAFISCALSAIDA = 1 and CODITEM = 3",
  });
  NotaFiscal& Nota = Monta();
  const std::filesystem::path Arquivo = ArquivoAutorizado(Nota);
  ASSERT_FALSE(HasFailure());
  const TNFe& N = Nota.NFe;
  const std::string Chave = Nota.PegaNumId();
  ASSERT_EQ(N.det.Quantidade(), 3u);
  // Makes sure of the starting point: if PX3 already had a product, the dialog would find it and
  // the registration below would not be tested.
  ASSERT_EQ(Sessao.Valor("select count(*) from GRADEPRODUTO where CODIGOPRODUTO = 'PX3'"), "0");
  // The invoice the file was made of leaves the file's number to the one
  // recorded from it, as a note issued elsewhere.
  Sessao.Executa({"update NOTAFISCALSAIDA set CODIGONOTA = 99 where PK = 1"});
  PreparaGravacaoPeloXML();
  // The items' unit and nature among those of the group, where the product
  // form and the item's lookups find them.
  Sessao.Executa({"update UNIDADEMEDIDA set FK_GRUPOEMPRESAS = 1 where PK = 1",
                  "update NATUREZAFISCAL set FK_GRUPOEMPRESAS = 1 where PK = 1"});

  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // Set by the handler when the product is registered. Still 0 after the dialog has closed, it
  // shows that the handler stopped on the way.
  int Registrado = 0;
  Janelas.QuandoAbrir([&](TCustomForm& Tela) {
    auto& F = dynamic_cast<TGeraNFSaidaPeloXML&>(Tela);
    ConfirmaArquivo(F, Arquivo);
    ASSERT_TRUE(F.NotaAberta()) << UltimaMensagem(Roteiro);
    F.PCNFe->SetActivePage(TDriverSemJanela::Procura<TTabSheet>(F, "TSItensNota"));
    TDriverSemJanela::Clica(*F.DbGItens);
    // At most three presses, so a grid that does not move ends the loop and fails in the check
    // below, and the test does not hang.
    for (int I = 0; I < 3 && F.cdsItensNotaFiscalSaida.FieldByName("CODITEM").AsInteger() != 3; ++I)
      TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
    ASSERT_EQ(F.cdsItensNotaFiscalSaida.FieldByName("CODITEM").AsInteger(), 3);
    // The item stays incomplete until it has a product; the same question after the registration
    // has to give the opposite answer.
    EXPECT_TRUE(F.ItemIncompleto());
    // The handler for the product form is set inside the first one, before the click that opens
    // that form. It checks that the code came over from the item and saves without typing
    // anything, so all the form needs has to come from the file.
    Janelas.QuandoAbrir([&](TCustomForm& Cadastro) {
      auto& T = dynamic_cast<TCadProdutos&>(Cadastro);
      EXPECT_EQ(T.DataSet().FieldByName("CodigoProduto").AsString(), "PX3");
      TDriverSemJanela::Clica(*dynamic_cast<TButton*>(T.FindComponent("BtnGrava")));
    });
    TDriverSemJanela::Clica(*F.BtnInclueProduto);
    // Read after the product form has closed, when the item's row already holds the new key. The
    // value is compared further down with the items in the database.
    Registrado = F.cdsItensNotaFiscalSaida.FieldByName("FK_GRADEPRODUTOS").AsInteger();
    EXPECT_FALSE(F.ItemIncompleto());
    GravaComNovoCliente(F, Roteiro);
  });
  const int Pk = AbreGeraNFSaidaPeloXML(nullptr);
  ASSERT_NE(Pk, 0) << UltimaMensagem(Roteiro);
  ASSERT_NE(Registrado, 0);
  const std::string Gravada = std::to_string(Pk);

  // The product registered from the third item.
  const std::string Descricao = N.det.PegaItem(2).prod.xProd;
  // The description is kept whole and the alternative one is its first 60 characters, taken with
  // Utf8::Copia so that an accented letter is not cut in half.
  EXPECT_EQ(Sessao.Valor("select P.CODIGOPRODUTO || '|' || P.DESCRICAO || '|' || P.DESCRICAOALTERNATIVA from"
                         " GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS where G.PK = " +
                         std::to_string(Registrado)),
            "PX3|" + Descricao + "|" + Utf8::Copia(Descricao, 0, 60));
  // The entity as the recipient's group, under the name the file carries.
  const TDest& D = N.dest;
  // Joins the entity to its address of type 2 and compares both with the dest group of the file.
  // FormataCpf puts back the punctuation that the file leaves out.
  EXPECT_EQ(Sessao.Valor("select E.NOME || '|' || E.CPF || '|' || E.CLIENTE || '|' || A.ENDERECO || '|' ||"
                         " A.NUMERO || '|' || A.BAIRRO || '|' || A.CODIGOMUNICIPIO from NOTAFISCALSAIDA N"
                         " join ENTIDADES E on E.PK = N.FK_ENTIDADES join ENTIDADESENDERECOS A on"
                         " A.FK_ENTIDADES = E.PK and A.FK_TIPOENDERECOS = 2 where N.PK = " +
                         Gravada),
            std::string(NomeEmHomologacao) + "|" + FormataCpf(D.CNPJCPF) + "|S|" + D.enderDest.xLgr + "|" +
                D.enderDest.nro + "|" + D.enderDest.xBairro + "|" + std::to_string(D.enderDest.cMun));
  // The source invoice belongs to another customer with its own registration; the recorded one has
  // to point to the entity created by the dialog.
  EXPECT_NE(Sessao.Valor("select FK_ENTIDADES from NOTAFISCALSAIDA where PK = " + Gravada), Cliente);
  // The header and its totals.
  const TICMSTot& T = N.total.ICMSTot;
  // The totals are taken from the file's own groups, in cents on both sides, so a total recomputed
  // differently by the dialog would show.
  EXPECT_EQ(Sessao.Valor("select STATUSNOTA || '|' || CODIGONOTA || '|' || CHAVENFE || '|' || PROTOCOLONFE || '|' ||"
                         " cast(TOTALMERCADORIAS * 100 as integer) || '|' || cast(TOTALICMS * 100 as integer) || '|' ||"
                         " cast(TOTALNOTASAIDA * 100 as integer) from NOTAFISCALSAIDA where PK = " +
                         Gravada),
            "T|" + std::to_string(N.ide.nNF) + "|" + Nota.PegaNumId() + "|135240000012345|" +
                std::to_string(Centavos(T.vProd.ParaReal())) + "|" + std::to_string(Centavos(T.vICMS.ParaReal())) +
                "|" + std::to_string(Centavos(T.vNF.ParaReal())));
  // Item by item: product, code, quantity, value and taxes.
  const int Grades[] = {Parafuso, Porca, Registrado};
  std::string Esperado;
  for (size_t I = 0; I < N.det.Quantidade(); ++I) {
    const TProd& P = N.det.PegaItem(I).prod;
    const TImposto& Imp = N.det.PegaItem(I).imposto;
    // The quantity is multiplied by 1000 and the amounts by 100 to compare integers, three
    // decimals for the one and two for the others. The query in Itens has to use the same factors
    // and the same order of fields.
    Esperado += (I ? ";" : "") + std::to_string(Grades[I]) + "|" + P.cProd + "|" +
                std::to_string(std::llround(P.qCom.ParaReal() * 1000)) + "|" +
                std::to_string(Centavos(P.vProd.ParaReal())) + "|" +
                std::to_string(Centavos(Imp.ICMS.vICMS.ParaReal())) + "|" +
                std::to_string(Centavos(Imp.PIS.vPIS.ParaReal())) + "|" +
                std::to_string(Centavos(Imp.COFINS.vCOFINS.ParaReal()));
  }
  // Taxes that are null count as 0, as the note's own fields do. Without coalesce a single null
  // would remove the item from the list.
  const auto Itens = [this](const std::string& Nota) {
    return Sessao.Valor(
        "select list(FK_GRADEPRODUTOS || '|' || CODIGOPRODUTO || '|' || cast(QUANTIDADEITEM * 1000 as integer) || '|'"
        " || cast(VALORTOTAL * 100 as integer) || '|' || cast(coalesce(VALORICMS, 0) * 100 as integer) || '|' ||"
        " cast(coalesce(VALORPIS, 0) * 100 as integer) || '|' || cast(coalesce(VALORCOFINS, 0) * 100 as integer),"
        " ';') from (select * from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " +
        Nota + " order by CODITEM)");
  };
  EXPECT_EQ(Itens(Gravada), Esperado);
  // The installments as the duplicates.
  std::string Duplicatas;
  for (size_t I = 0; I < N.cobr.dup.Quantidade(); ++I) {
    const TDupCollectionItem& Dup = N.cobr.dup.PegaItem(I);
    // The separator goes before each entry but the first, as list() does it, so the two texts can
    // match exactly.
    Duplicatas +=
        (I ? ";" : "") + FormatDateTime("yyyy-mm-dd", Dup.dVenc) + "|" + std::to_string(Centavos(Dup.vDup.ParaReal()));
  }
  // With no duplicates both texts would be empty and the comparison would pass without having
  // compared anything.
  ASSERT_GT(N.cobr.dup.Quantidade(), 0u);
  const auto Parcelas = [this](const std::string& Nota) {
    return Sessao.Valor(
        "select list(DATAVENCIMENTO || '|' || cast(VALORTOTAL * 100 as integer), ';') from (select P.*"
        " from PARCPAGARRECEBER P join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER"
        " where T.FK_NOTAFISCALSAIDA = " +
        Nota + " order by P.DATAVENCIMENTO)");
  };
  EXPECT_EQ(Parcelas(Gravada), Duplicatas);

  // Copied through the duplicate dialog into its own series.
  const int Serie = std::stoi(Sessao.Valor("select FK_SERIENOTA from NOTAFISCALSAIDA where PK = " + Gravada));
  bool Abriu = false;
  Janelas.QuandoAbrir([&](TCustomForm& Tela) {
    Abriu = true;
    auto& S = dynamic_cast<TSelDuplicaNFSaida&>(Tela);
    EXPECT_EQ(S.DbLCBNotaOriginal->LeText(), std::to_string(N.ide.nNF));
    // The number can be typed only when the box is enabled; the handler copes with both
    // configurations, and for that reason the copy's number is not checked afterwards.
    if (S.ENNumeroNota->Enabled()) {
      TDriverSemJanela::Clica(*S.ENNumeroNota);
      TDriverSemJanela::Digita("500");
      TDriverSemJanela::Pressiona(Teclas::VK_TAB);
    }
    TDriverSemJanela::Clica(*S.BtnConfirma);
    // No result after the confirmation means that the dialog refused and is still open. Cancelling
    // it lets the modal call return, and the key 0 then fails the test.
    if (S.ModalResult() == mrNone) TDriverSemJanela::Clica(*S.BtnCancela);
  });
  // Counts the messages so far, so that the failure text below shows one only if the copying
  // itself produced it.
  const size_t Mensagens = Roteiro.Textos().size();
  const int PkCopia = AbreSelDuplicaNFSaida(nullptr, Serie, Pk);
  EXPECT_TRUE(Abriu);
  ASSERT_NE(PkCopia, 0) << (Roteiro.Textos().size() > Mensagens ? Roteiro.Textos().back() : "");
  const std::string Copia = std::to_string(PkCopia);
  // The expected text starts with "N|||N|": status N, empty key, empty protocol and not issued.
  // Customer, series and total remain those of the recorded invoice.
  EXPECT_EQ(Sessao.Valor("select STATUSNOTA || '|' || coalesce(CHAVENFE, '') || '|' || coalesce(PROTOCOLONFE, '') ||"
                         " '|' || coalesce(NOTAEMITIDA, '') || '|' || FK_ENTIDADES || '|' || FK_SERIENOTA || '|' ||"
                         " cast(TOTALNOTASAIDA * 100 as integer) from NOTAFISCALSAIDA where PK = " +
                         Copia),
            "N|||N|" + Sessao.Valor("select FK_ENTIDADES from NOTAFISCALSAIDA where PK = " + Gravada) + "|" +
                std::to_string(Serie) + "|" + std::to_string(Centavos(T.vNF.ParaReal())));
  // Compared with the text made from the file and not with the rows just copied, so an error
  // common to both invoices would still be seen.
  EXPECT_EQ(Itens(Copia), Esperado);
  EXPECT_EQ(Sessao.Valor("select count(*) from PARCPAGARRECEBER P join TITULOPAGARRECEBER T on"
                         " T.PK = P.FK_TITULOPAGARRECEBER where T.FK_NOTAFISCALSAIDA = " +
                         Copia),
            std::to_string(N.cobr.dup.Quantidade()));
  // Sorted by the type of address because the copied rows have new keys and might come in another
  // order.
  const auto Enderecos = [this](const std::string& Nota) {
    return Sessao.Valor(
        "select list(FK_TIPOENDERECO || '|' || coalesce(ENDERECO, '') || '|' || coalesce(NUMERO, '')"
        " || '|' || coalesce(CODIGOMUNICIPIO, 0), ';') from (select * from ENDERECOSNFSAIDA"
        " where FK_NOTAFISCALSAIDA = " +
        Nota + " order by FK_TIPOENDERECO)");
  };
  EXPECT_EQ(Enderecos(Copia), Enderecos(Gravada));
  // The original untouched.
  EXPECT_EQ(Sessao.Valor("select STATUSNOTA || '|' || CHAVENFE from NOTAFISCALSAIDA where PK = " + Gravada),
            "T|" + Chave);
  EXPECT_EQ(Itens(Gravada), Esperado);

  // Written back by the writer from the recorded rows, it signs and passes
  // the schema (the note the file was made of is built over).
  NotaFiscal& DeNovo = Monta(Pk);
  EXPECT_EQ(DeNovo.NFe.det.Quantidade(), 3u);
  EXPECT_EQ(AssinaEConfere(DeNovo), "");
}

}  // namespace

namespace {

// Gives a number with a fixed count of decimals for SQL statements and for comparison with the
// XML: Numero(0.5L, 2) is "0.50". The L in the format is required for a long double.
std::string Numero(long double Valor, int Casas) {
  char Texto[64];
  std::snprintf(Texto, sizeof Texto, "%.*Lf", Casas, Valor);
  return Texto;
}

}  // namespace

// Each rule's worked case computed on an invoice item by the invoice's own
// recalculation (goods 1,000.00 of company 1 in SP, CST 00 at 18 % unless
// changed), stored in invoice 1's item and totals and built into its NF-e:
// the note is valid, its vNF the W16-10 sum, and its groups carry the values
// worked by hand from the law.
// A note of goods and a service totalled by the invoice's rule: the three
// goods (10,00, 10,00 and 20,00) in vProd, the service (10,00) in vServ, every
// item's discount in vDesc and its freight in vFrete, and vNF their W16-10
// sum, which the authority's rules accept.
TEST_F(MontagemNFe, NotaDeMercadoriasEServicosTotalizadaPelaNota) {
  struct TLinha {
    // One item of the invoice by its key, with its value, discount and freight. Servico says which
    // of the two sums, goods or services, the value belongs to.
    int Pk;
    long double Valor, Desconto, Frete;
    bool Servico;
  };
  const struct {
    const char* Caso;
    std::vector<TLinha> Linhas;
    const char* vNF;
  } Casos[] = {
      {"sem descontos",
       {{11, 10, 0, 0, false}, {12, 10, 0, 0, false}, {13, 20, 0, 0, false}, {14, 10, 0, 0, true}},
       "50.00"},  // 40,00 + 10,00
      {"descontos na mercadoria e no serviço e frete",
       {{11, 10, 1, 0, false}, {12, 10, 0, 2, false}, {13, 20, 0, 0, false}, {14, 10, 0.5L, 0, true}},
       "50.50"},  // 40,00 + 10,00 - 1,50 + 2,00
      {"desconto só no serviço",
       {{11, 10, 0, 0, false}, {12, 10, 0, 0, false}, {13, 20, 0, 0, false}, {14, 10, 1, 0.25L, true}},
       "49.25"},  // 40,00 + 10,00 - 1,00 + 0,25
  };
  const auto N2 = [](long double V) { return Numero(V, 2); };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The service line is added after NotaBase, since it hangs on the invoice that NotaBase
    // writes.
    Sessao.Executa(NotaBase);
    Sessao.Executa(LinhaDeServico);
    RegrasTotaisNota::TSomasNota Somas;
    long double Descontos = 0, Fretes = 0;
    for (const TLinha& L : C.Linhas) {
      // Discount and freight are stored in each item while the loop adds them up, so that items
      // and totals agree in the note; the rules compare the one with the other.
      Sessao.Executa({"update ITENSNOTAFISCALSAIDA set DESCONTOPROPORCIONAL = " + N2(L.Desconto) +
                      ", FRETEPROPORCIONAL = " + N2(L.Frete) + " where PK = " + std::to_string(L.Pk)});
      // The item's gross value goes to goods or to services according to Servico. Discount and
      // freight stay out of this sum and enter only in TotalNotaSaida.
      RegrasTotaisNota::SomaItemNota(
          Somas, {.Servico = L.Servico, .IncorporaNoTotal = true, .ValorTotal = TDecimal::DeReal(L.Valor, 2)});
      Descontos += L.Desconto;
      Fretes += L.Frete;
    }
    // The total comes from the program's own rule and not from the table. The expected vNF, worked
    // by hand, is compared only in the XML, so the rule itself is under test.
    const TDecimal Total = RegrasTotaisNota::TotalNotaSaida({.Mercadorias = Somas.Mercadorias,
                                                             .Servicos = Somas.Servicos,
                                                             .ValorFrete = TDecimal::DeReal(Fretes, 2),
                                                             .ValorTotalDesconto = TDecimal::DeReal(Descontos, 2)});
    // The header gets the computed sums, and the third installment the total less 40.00, which is
    // 10.50 for the total of 50.50. TituloPelasParcelas runs after it, when the installment has
    // its new value.
    Sessao.Executa({"update NOTAFISCALSAIDA set TOTALMERCADORIAS = " + Somas.Mercadorias.ParaTexto() +
                        ", VALORSERVICO = " + Somas.Servicos.ParaTexto() + ", VALORTOTALDESCONTO = " + N2(Descontos) +
                        ", VALORFRETE = " + N2(Fretes) + ", TOTALNOTASAIDA = " + Total.ParaTexto() + " where PK = 1",
                    "update PARCPAGARRECEBER set VALORTOTAL = " + Total.ParaTexto() + " - 40 where PK = 3",
                    TituloPelasParcelas});
    NotaFiscal& Nota = Monta();
    EXPECT_EQ(AssinaEConfere(Nota), "");
    const std::string& Xml = Nota.TextoXmlAssinado;
    EXPECT_EQ(RegrasNFeTeste::ConfereRegrasNFe(Xml), "");
    // vProd and vServ are the same in the three cases because they are gross: a discount on the
    // service lowers vNF and not vServ.
    for (const std::string& Trecho : {std::string("<vProd>40.00</vProd>"), std::string("<vServ>10.00</vServ>"),
                                      "<vNF>" + std::string(C.vNF) + "</vNF>"})
      EXPECT_NE(Xml.find(Trecho), std::string::npos) << Trecho;
  }
}

// Links the calculation and the note: the item goes through RecalculaImpostosItem, its results are
// written to the rows, and the XML built from them has to hold the amounts worked by hand. The
// adjustment of each case sets only the inputs; every amount in the XML is a result.
TEST_F(MontagemNFe, ImpostosDoItemPelaLeiNaNFe) {
  using TAjusteItem = std::function<void(TValoresTributosItem&, TContextoTributacao&)>;
  const struct {
    const char* Caso;
    TAjusteItem Ajuste;
    std::vector<std::string> Trechos;
  } Casos[] = {
      {"CST 90 com ST: 180,00 e 252,00 - 180,00",
       [](TValoresTributosItem& I, TContextoTributacao&) {
         // Goods of 1000.00 with a margin of 40 % give a base of 1400.00; 18 % of it is 252.00,
         // less the 180.00 of the operation itself leaves 72.00 of substitution, which is added to
         // the total.
         I.FK_SituacaoTributariaIcms = 11;
         I.IvaSubstTrib = 40;
         I.AliquotaIcmsSubstTrib = 18;
       },
       {"<ICMS90>", "<vBC>1000.00</vBC>", "<vICMS>180.00</vICMS>", "<vBCST>1400.00</vBCST>", "<vICMSST>72.00</vICMSST>",
        "<vNF>1072.00</vNF>"}},
      {"CST 51 com 33,33 % diferidos",
       [](TValoresTributosItem& I, TContextoTributacao& C) {
         // The tax of the operation is 180.00 and 33.33 % of it is 59.994, so 59.99 is deferred
         // and 120.01 remains due.
         I.FK_SituacaoTributariaIcms = 8;
         I.PercIcmsDiferido = 33.33L;
         C.Configuracao.CalculaBaseIcmsDiferido = "S";
       },
       {"<ICMS51>", "<vICMSOp>180.00</vICMSOp>", "<vICMSDif>59.99</vICMSDif>", "<vICMS>120.01</vICMS>"}},
      {"desconto fora da base: 900,00 a 18 %",
       [](TValoresTributosItem& I, TContextoTributacao&) { I.DescontoProporcional = 100; },
       {"<vBC>900.00</vBC>", "<vICMS>162.00</vICMS>", "<vDesc>100.00</vDesc>", "<vNF>900.00</vNF>"}},
      {"IPI sem o desconto: 920,00 a 5 %",
       [](TValoresTributosItem& I, TContextoTributacao&) {
         // The discount comes off before the rate: 1000.00 - 80.00 = 920.00, and 5 % is 46.00. The
         // total is 920.00 + 46.00 = 966.00.
         I.DescontoProporcional = 80;
         I.AliquotaIpi = 5;
       },
       {"<vIPI>46.00</vIPI>", "<vNF>966.00</vNF>"}},
      {"FCP do estado a 2 % para o contribuinte",
       [](TValoresTributosItem& I, TContextoTributacao& C) {
         // Removing the CPF turns the customer into a taxpayer, which the statements below carry
         // to the invoice and the registration; the note then has indIEDest 1. The fund is 2 % of
         // 1000.00.
         I.AliquotaFCPUFDestino = 2;
         C.Cliente.CPF = "";
       },
       {"<pFCP>2.0000</pFCP>", "<vFCP>20.00</vFCP>", "<indIEDest>1</indIEDest>"}},
      {"base dupla de 7 % para 19 % a quem nao contribui",
       [](TValoresTributosItem& I, TContextoTributacao& C) {
         // The interstate tax is 70.00. The destination's base is (1000.00 - 70.00) / (1 - 0.19) =
         // 1148.15; 19 % of it is 218.15, and less the 70.00 leaves 148.15.
         I.AliquotaIcms = 7;
         I.AliquotaIcmsInterestadual = 7;
         I.AliquotaIcmsUFDestino = 19;
         C.Cliente.FK_Estados = 31;
         C.Cliente.DifalBaseDupla = "S";
       },
       {"<ICMSUFDest>", "<vBCUFDest>1148.15</vBCUFDest>", "<vICMSUFDest>148.15</vICMSUFDest>",
        "<indIEDest>9</indIEDest>"}},
      {"MVA ajustada de 40 % de 4 % para 18 %",
       [](TValoresTributosItem& I, TContextoTributacao&) {
         // The adjusted margin is 1.40 x (1 - 0.04) / (1 - 0.18) = 1.639024, that is 63.9024 %.
         // The 40.00 subtracted at the end is 4 % of 1000.00.
         I.FK_SituacaoTributariaIcms = 2;
         I.AliquotaIcms = 4;
         I.IvaSubstTrib = CalculaMvaAjustada(TDecimal(40, 0), TDecimal(4, 0), TDecimal(18, 0)).ParaReal();
         I.AliquotaIcmsSubstTrib = 18;
       },
       // 1000 x 1.639024 = 1639.02; 295.02 - 40.00.
       {"<pMVAST>63.9024</pMVAST>", "<vBCST>1639.02</vBCST>", "<vICMSST>255.02</vICMSST>"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The common starting point: one unit of 1000.00 taxed at 18 %, sold inside state 35 to a
    // person with a CPF. Each case changes what it needs from here, so altering a default changes
    // the hand-worked amounts of all the cases that do not set it.
    TValoresTributosItem I;
    I.FK_GradeProdutos = 1;
    I.QuantidadeItem = 1;
    I.ValorUnitario = 1000;
    I.ValorTotal = 1000;
    I.FK_SituacaoTributariaIcms = 1;
    I.AliquotaIcms = 18;
    I.FK_SituacaoTributariaIpi = 1;
    TContextoTributacao Ctx;
    Ctx.FK_EstadosEmpresa = 35;
    Ctx.Cliente.FK_Estados = 35;
    Ctx.Cliente.SiglaEstado = "SP";
    Ctx.Cliente.PessoaJuridica = "N";
    Ctx.Cliente.CPF = "123.456.789-09";
    Ctx.Cliente.InscricaoEstadual = "110.042.490.114";
    Ctx.DataEmissao = EncodeDate(2024, 3, 5);
    // The adjustment has to come before the recalculation, since it sets the rates and codes that
    // the recalculation reads.
    C.Ajuste(I, Ctx);
    RecalculaImpostosItem(I, Ctx);
    const auto N2 = [](long double V) { return Numero(V, 2); };
    // The margin needs four decimals: with two, 63.9024 would be stored as 63.90 and no longer
    // match the base calculated from it.
    const auto N4 = [](long double V) { return Numero(V, 4); };
    // The entry for the note's total is filled from the recalculated item alone, which is right
    // because the invoice is cut down to that single item below.
    const RegrasTotaisNota::TEntradaTotal Total{.Mercadorias = TDecimal::DeDuplo(1000, 2),
                                                .TotalIcms = I.ValorIcms.Decimal(),
                                                .TotalIpi = I.ValorIpi.Decimal(),
                                                .ValorTotalDesconto = I.DescontoProporcional.Decimal(),
                                                .ValorIcmsSubstTrib = I.ValorIcmsSubstTrib.Decimal()};
    Sessao.Executa(NotaBase);
    // Items 12 and 13 are deleted so that the totals of the invoice equal the values of item 11,
    // and the same variables fill both. The CPF and the final consumer flag follow the customer of
    // the case, so that invoice, registration and calculation speak of the same buyer.
    Sessao.Executa(
        {"delete from ITENSNOTAFISCALSAIDA where PK in (12, 13)",
         std::string(Ctx.Cliente.CPF.empty() ? "update NOTAFISCALSAIDA set CPF = null where PK = 1"
                                             : "update NOTAFISCALSAIDA set CPF = CPF where PK = 1"),
         "update CLIENTES set CONSUMIDORFINAL = '" + std::string(Ctx.Cliente.CPF.empty() ? "N" : "S") +
             "' where FK_ENTIDADES = 10",
         "update ITENSNOTAFISCALSAIDA set QUANTIDADEITEM = 1, VALORUNITARIO = 1000, VALORTOTAL = 1000,"
         " FK_SITUACAOTRIBUTARIAICMS = " +
             std::to_string(I.FK_SituacaoTributariaIcms) + ", ALIQUOTAICMS = " + N2(I.AliquotaIcms) + ", BASEICMS = " +
             N2(I.BaseIcms) + ", VALORICMS = " + N2(I.ValorIcms) + ", PERCICMSDIFERIDO = " + N2(I.PercIcmsDiferido) +
             ", VALORICMSDIFERIDO = " + N2(I.ValorIcmsDiferido) + ", VALORICMSOPERACAO = " + N2(I.ValorIcmsOperacao) +
             ", IVASUBSTTRIB = " + N4(I.IvaSubstTrib) + ", BASEICMSSUBSTTRIB = " + N2(I.BaseIcmsSubstTrib) +
             ", ALIQUOTAICMSSUBSTTRIB = " + N2(I.AliquotaIcmsSubstTrib) + ", VALORICMSSUBSTTRIB = " +
             N2(I.ValorIcmsSubstTrib) + ", BASEIPI = " + N2(I.BaseIpi) + ", ALIQUOTAIPI = " + N2(I.AliquotaIpi) +
             ", VALORIPI = " + N2(I.ValorIpi) + ", DESCONTOPROPORCIONAL = " + N2(I.DescontoProporcional) +
             ", BASEICMSUFDESTINO = " + N2(I.BaseIcmsUFDestino) + ", ALIQUOTAICMSUFDESTINO = " +
             N2(I.AliquotaIcmsUFDestino) + ", ALIQUOTAICMSINTERESTADUAL = " + N2(I.AliquotaIcmsInterestadual) +
             ", PERCPARTILHAINTERESTADUAL = " + N2(I.PercPartilhaInterestadual) + ", VALORICMSINTERESTUFDESTINO = " +
             N2(I.ValorIcmsInterestUFDestino) + ", ALIQUOTAFCPUFDESTINO = " + N2(I.AliquotaFCPUFDestino) +
             ", VALORFCPUFDESTINO = " + N2(I.ValorFCPUFDestino) + " where PK = 11",
         "update NOTAFISCALSAIDA set TOTALMERCADORIAS = 1000, BASEICMS = " + N2(I.BaseIcms) +
             ", TOTALICMS = " + N2(I.ValorIcms) + ", BASEICMSSUBSTTRIB = " + N2(I.BaseIcmsSubstTrib) +
             ", VALORICMSSUBSTTRIB = " + N2(I.ValorIcmsSubstTrib) + ", TOTALIPI = " + N2(I.ValorIpi) +
             ", VALORTOTALDESCONTO = " + N2(I.DescontoProporcional) + ", VALORICMSINTERESTUFDESTINO = " +
             N2(I.ValorIcmsInterestUFDestino) + ", VALORFCPUFDESTINO = " + N2(I.ValorFCPUFDestino) +
             ", TOTALNOTASAIDA = " + RegrasTotaisNota::TotalNotaSaida(Total).ParaTexto() + " where PK = 1"});
    // A customer of another state buys there, by a nature of interstate sale.
    if (Ctx.Cliente.FK_Estados != 35)
      Sessao.Executa({"update ENDERECOSNFSAIDA set UF = (select SIGLAESTADOS from ESTADOS where PK = " +
                          std::to_string(Ctx.Cliente.FK_Estados) + ") where FK_NOTAFISCALSAIDA = 1",
                      "update ITENSNOTAFISCALSAIDA set FK_NATUREZAFISCAL = 4 where FK_NOTAFISCALSAIDA = 1"});
    NotaFiscal& Nota = Monta();
    EXPECT_EQ(AssinaEConfere(Nota), "");
    const std::string& Xml = Nota.TextoXmlAssinado;
    EXPECT_EQ(RegrasNFeTeste::ConfereRegrasNFe(Xml), "");
    // Each piece is looked for by itself and printed when missing, so a wrong amount shows which
    // one it is.
    for (const std::string& Trecho : C.Trechos) EXPECT_NE(Xml.find(Trecho), std::string::npos) << Trecho;
  }
}

namespace {

// A worked case of the reform's groups: the columns over the 2026 invoice,
// pieces the note's XML holds and lacks, the schema of its package.
struct TCasoReforma {
  // Mudancas runs after NotaBase and NotaDe2026, so a case may also change the date. Ausentes
  // matters as much as Trechos: it catches groups written where the law does not ask for them yet.
  const char* Caso;
  std::vector<std::string> Mudancas;
  std::vector<std::string> Trechos;
  std::vector<std::string> Ausentes;
  // Given by the case and not deduced from the note, so a note built for the wrong package fails.
  // The case of 2025 names the file outside the subfolder.
  const char* Esquema = "PL_010/nfe_v4.00.xsd";
};

// Worked out by hand at the law's rates of 2026 on the base invoice's items
// of 10,00, 10,00 and 20,00.
const std::vector<TCasoReforma>& CasosDaReforma() {
  // Built once and shared by the tests that walk the table. The cases that expect no groups still
  // fill the columns with TresIntegrais, so the absence comes from the date or the regime and not
  // from missing data. In the first case vNFTot is 40.00 + 0.04 + 0.36 = 40.40.
  static const std::vector<TCasoReforma> Casos = {
      {"tributação integral: 0,1 % e 0,9 % de 10,00, 10,00 e 20,00",
       TresIntegrais(),
       {"<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib><gIBSCBS><vBC>20.00</vBC><gIBSUF><pIBSUF>0.1000"
        "</pIBSUF><vIBSUF>0.02</vIBSUF></gIBSUF><gIBSMun><pIBSMun>0.0000</pIBSMun><vIBSMun>0.00</vIBSMun></gIBSMun>"
        "<vIBS>0.02</vIBS><gCBS><pCBS>0.9000</pCBS><vCBS>0.18</vCBS></gCBS></gIBSCBS></IBSCBS>",
        "<vBCIBSCBS>40.00</vBCIBSCBS>", "<vIBSUF>0.04</vIBSUF>", "<vCBS>0.36</vCBS>", "<vNFTot>40.40</vNFTot>"},
       {"<gCompraGov>", "<ISTot>"}},
      // 0,1 % x 40 % = 0,04 %: 20,00 x 0,04 % = 0,008; 0,9 % x 40 % = 0,36 %: 0,072.
      {"redução de 60 % dos alimentos no item de 20,00",
       {Integral(11, "10", "0.01", "0.09"), Integral(12, "10", "0.01", "0.09"),
        ColunasDoItem(13,
                      "CSTIBSCBS = '200', CCLASSTRIB = '200034', BASEIBSCBS = 20, ALIQUOTAIBSUF = 0.1,"
                      " PERCREDUCAOIBS = 60, ALIQEFETIBSUF = 0.04, VALORIBSUF = 0.01, ALIQUOTAIBSMUN = 0,"
                      " ALIQEFETIBSMUN = 0, VALORIBSMUN = 0, VALORIBS = 0.01, ALIQUOTACBS = 0.9,"
                      " PERCREDUCAOCBS = 60, ALIQEFETCBS = 0.36, VALORCBS = 0.07"),
        TotaisReforma("40", "0.03", "0", "0.03", "0.25")},
       {"<CST>200</CST><cClassTrib>200034</cClassTrib>",
        "<gRed><pRedAliq>60.0000</pRedAliq><pAliqEfet>0.0400</pAliqEfet></gRed><vIBSUF>0.01</vIBSUF>",
        "<gRed><pRedAliq>60.0000</pRedAliq><pAliqEfet>0.3600</pAliqEfet></gRed><vCBS>0.07</vCBS>",
        "<vNFTot>40.28</vNFTot>"}},
      // 20,00 x 0,1 % = 0,02 and x 0,9 % = 0,18, all deferred.
      {"diferimento integral da energia no item de 20,00",
       {Integral(11, "10", "0.01", "0.09"), Integral(12, "10", "0.01", "0.09"),
        ColunasDoItem(13,
                      "CSTIBSCBS = '510', CCLASSTRIB = '510001', BASEIBSCBS = 20, PERCDIFERIMENTO = 100,"
                      " ALIQUOTAIBSUF = 0.1, VALORDIFERIMENTOIBSUF = 0.02, VALORIBSUF = 0, ALIQUOTAIBSMUN = 0,"
                      " VALORDIFERIMENTOIBSMUN = 0, VALORIBSMUN = 0, VALORIBS = 0, ALIQUOTACBS = 0.9,"
                      " VALORDIFERIMENTOCBS = 0.18, VALORCBS = 0"),
        TotaisReforma("40", "0.02", "0", "0.02", "0.18",
                      ", VALORDIFERIMENTOIBSUF = 0.02, VALORDIFERIMENTOIBSMUN = 0, VALORDIFERIMENTOCBS = 0.18")},
       {"<gDif><pDif>100.0000</pDif><vDif>0.02</vDif></gDif><vIBSUF>0.00</vIBSUF>",
        "<gDif><pDif>100.0000</pDif><vDif>0.18</vDif></gDif><vCBS>0.00</vCBS>",
        "<gIBSUF><vDif>0.02</vDif><vDevTrib>0.00</vDevTrib><vIBSUF>0.02</vIBSUF></gIBSUF>",
        "<gCBS><vDif>0.18</vDif><vDevTrib>0.00</vDevTrib><vCBS>0.18</vCBS>", "<vNFTot>40.20</vNFTot>"}},
      // ICMS 18 % of 10,00 - 1,00 + 0,55 = 9,55: 1,72; ST 18 % of 9,55 x 1,40 =
      // 13,37: 2,41 - 1,72 = 0,69; the base 10,00 + 0,55 - 1,00 - 1,72 = 7,83:
      // 0,00783 and 0,07047.
      {"desconto, frete e ST no item de 10,00",
       {ColunasDoItem(11,
                      "FK_SITUACAOTRIBUTARIAICMS = 2, DESCONTOPROPORCIONAL = 1, FRETEPROPORCIONAL = 0.55,"
                      " BASEICMS = 9.55, ALIQUOTAICMS = 18, VALORICMS = 1.72, IVASUBSTTRIB = 40,"
                      " BASEICMSSUBSTTRIB = 13.37, ALIQUOTAICMSSUBSTTRIB = 18, VALORICMSSUBSTTRIB = 0.69"),
        Integral(11, "7.83", "0.01", "0.07"), Integral(12, "10", "0.01", "0.09"), Integral(13, "20", "0.02", "0.18"),
        "update NOTAFISCALSAIDA set BASEICMS = 9.55, TOTALICMS = 1.72, BASEICMSSUBSTTRIB = 13.37,"
        " VALORICMSSUBSTTRIB = 0.69, VALORTOTALDESCONTO = 1, VALORFRETE = 0.55, TOTALNOTASAIDA = 40.24 where PK = 1",
        "update PARCPAGARRECEBER set VALORTOTAL = 10.24 where PK = 3", TituloPelasParcelas,
        TotaisReforma("37.83", "0.04", "0", "0.04", "0.34")},
       {"<vICMSST>0.69</vICMSST>", "<vBC>7.83</vBC>", "<vBCIBSCBS>37.83</vBCIBSCBS>", "<vCBS>0.34</vCBS>",
        "<vNF>40.24</vNF>", "<vNFTot>40.62</vNFTot>"}},
      // The state buys with its rates halved: 0,05 % and 0,45 %; 10,00 x 0,05 %
      // = 0,005 up to 0,01, x 0,45 % = 0,045 up to 0,05; 20,00: 0,01 and 0,09.
      {"compra de um estado com redutor de 50 %",
       [] {
         // Both pairs of amounts are given, with the reduction and without it, because the note
         // shows the two: the tax charged and, in gTribCompraGov, what it would have been. The
         // rates of 0.1 and 0.9 stay in the columns next to the effective 0.05 and 0.45.
         const auto Governo = [](int Pk, const char* Base, const char* UF, const char* CBS, const char* UFSem,
                                 const char* CBSSem) {
           return ColunasDoItem(Pk, "CSTIBSCBS = '000', CCLASSTRIB = '000001', BASEIBSCBS = " + std::string(Base) +
                                        ", ALIQUOTAIBSUF = 0.1, ALIQEFETIBSUF = 0.05, VALORIBSUF = " + UF +
                                        ", ALIQUOTAIBSMUN = 0, ALIQEFETIBSMUN = 0, VALORIBSMUN = 0, VALORIBS = " + UF +
                                        ", ALIQUOTACBS = 0.9, ALIQEFETCBS = 0.45, VALORCBS = " + CBS +
                                        ", ALIQCOMPRAGOVIBSUF = 0.1, VALORCOMPRAGOVIBSUF = " + UFSem +
                                        ", ALIQCOMPRAGOVIBSMUN = 0, VALORCOMPRAGOVIBSMUN = 0, ALIQCOMPRAGOVCBS = 0.9,"
                                        " VALORCOMPRAGOVCBS = " +
                                        CBSSem);
         };
         // The totals take the reduced amounts, 0.01 three times for the IBS and 0.05 + 0.05 +
         // 0.09 = 0.19 for the CBS, hence 40.00 + 0.03 + 0.19 = 40.22.
         return std::vector<std::string>{
             Governo(11, "10", "0.01", "0.05", "0.01", "0.09"), Governo(12, "10", "0.01", "0.05", "0.01", "0.09"),
             Governo(13, "20", "0.01", "0.09", "0.02", "0.18"),
             TotaisReforma("40", "0.03", "0", "0.03", "0.19",
                           ", ENTEGOVERNAMENTAL = 2, PERCREDUTORCOMPRAGOV = 50, OPERACAOGOVERNAMENTAL = 1")};
       }(),
       {"<gCompraGov><tpEnteGov>2</tpEnteGov><pRedutor>50.0000</pRedutor><tpOperGov>1</tpOperGov></gCompraGov>",
        "<gRed><pRedAliq>0.0000</pRedAliq><pAliqEfet>0.0500</pAliqEfet></gRed><vIBSUF>0.01</vIBSUF>",
        "<gTribCompraGov><pAliqIBSUF>0.1000</pAliqIBSUF><vTribIBSUF>0.02</vTribIBSUF><pAliqIBSMun>0.0000"
        "</pAliqIBSMun><vTribIBSMun>0.00</vTribIBSMun><pAliqCBS>0.9000</pAliqCBS><vTribCBS>0.18</vTribCBS>"
        "</gTribCompraGov>",
        "<vNFTot>40.22</vNFTot>"}},
      {"Simples Nacional antes do seu início em 2027",
       Junta(TresIntegrais(), {SimplesNacional, SemCreditoDoSimples}),
       {},
       {"<IBSCBS>", "<IBSCBSTot>", "<vNFTot>"}},
      {"Simples Nacional desde 2026",
       Junta(TresIntegrais(),
             {SimplesNacional, SemCreditoDoSimples, "update EMPRESAS set INICIOIBSCBSSIMPLES = date '2026-01-01'"}),
       {"<CRT>1</CRT>", "<vBCIBSCBS>40.00</vBCIBSCBS>", "<vNFTot>40.40</vNFTot>"}},
      {"NFC-e da tributação integral",
       Junta(TresIntegrais(),
             {"insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, SERIENOTAFISCAL, ATIVO)"
              " values (2, 1, 32, 2, '2', 'S')",
              "update NOTAFISCALSAIDA set FK_SERIENOTA = 2 where PK = 1"}),
       {"<mod>65</mod>", "<vBCIBSCBS>40.00</vBCIBSCBS>", "<vNFTot>40.40</vNFTot>", "<qrCode>"}},
      {"nota de 2025 no pacote anterior",
       Junta(TresIntegrais(), {"update NOTAFISCALSAIDA set DATAEMISSAO = date '2025-03-10' where PK = 1"}),
       {"<dhEmi>2025-03-10T00:00:00-03:00</dhEmi>"},
       {"<IBSCBS>", "<IBSCBSTot>", "<vNFTot>"},
       "nfe_v4.00.xsd"},
  };
  return Casos;
}

}  // namespace

// The reform's groups copied from the invoice's columns in the worked
// cases: each note signed, valid against its date's package and by xmlsec1,
// keeping the authority's rules, read back equal, its totals the sums of its
// items.
void MontagemNFe::GruposDaReformaPelasColunas() {
  // A fixed clock in the year of the notes, set once for the whole table.
  Form.Relogio = [] { return RelogioDoComputador(2026, 3, 11, 12, 0); };
  // The code and its identifier are needed by the case of the NFC-e, whose QR code is made with
  // them; the other cases do not look at them.
  Form.NFe.Configuracoes().Geral().AtribuiIdCSC("1");
  Form.NFe.Configuracoes().Geral().AtribuiCSC("ABCDEF0123456789");
  for (const TCasoReforma& C : CasosDaReforma()) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa(NotaBase);
    // Between the base invoice and the case's own changes: the base resets the date to 2024, and
    // the case of 2025 has to be able to override the date set here.
    Sessao.Executa(NotaDe2026);
    Sessao.Executa(C.Mudancas);
    NotaFiscal& Nota = Monta();
    EXPECT_EQ(AssinaEConfere(Nota, C.Esquema), "");
    const std::string& Xml = Nota.TextoXmlAssinado;
    EXPECT_EQ(RegrasNFeTeste::ConfereRegrasNFe(Xml), "");
    // Checks what the pieces of text do not: every field of the groups after a reading, and that
    // the totals are the sums of the items. The signed text is used, so it follows AssinaEConfere.
    EXPECT_EQ(ConfereReformaLida(Nota.NFe, Xml), "");
    for (const std::string& Trecho : C.Trechos) EXPECT_NE(Xml.find(Trecho), std::string::npos) << Trecho;
    for (const std::string& Trecho : C.Ausentes) EXPECT_EQ(Xml.find(Trecho), std::string::npos) << Trecho;
  }
}

TEST_F(MontagemNFe, GruposDaReformaPelasColunas) { GruposDaReformaPelasColunas(); }

// The reform's columns come through the server here, which shows that the datasets carry them over
// the connection with their decimals and nulls.
TEST_F(MontagemNFeTcp, GruposDaReformaPelasColunas) { GruposDaReformaPelasColunas(); }

// The note of each worked case written to the text layout beside its XML and
// read back from the text as a new note: that note writes the same XML, its
// reform groups and totals equal the built note's, and signed it is valid
// against its package and by xmlsec1. The layout writes the authorised
// readers' records only beside a delivery place, which these notes lack, so
// they are left out of the note.
TEST_F(MontagemNFe, GruposDaReformaPeloTextoDeIdaEVolta) {
  Form.Relogio = [] { return RelogioDoComputador(2026, 3, 11, 12, 0); };
  Form.NFe.Configuracoes().Geral().AtribuiIdCSC("1");
  Form.NFe.Configuracoes().Geral().AtribuiCSC("ABCDEF0123456789");
  for (const TCasoReforma& C : CasosDaReforma()) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa(NotaBase);
    Sessao.Executa(NotaDe2026);
    Sessao.Executa(C.Mudancas);
    NotaFiscal& Nota = Monta();
    // Cleared before the XML is generated, so that the text of reference and the text layout are
    // made from the same note.
    Nota.NFe.autXML.Limpa();
    const std::string Xml = Nota.GeraXml();
    TNFeW Escritor(Nota.NFe);
    // The option has to be set before GeraXml, which then fills ArquivoFormatoTXT in the same pass
    // as the XML.
    Escritor.Opcoes.GerarTXTSimultaneamente = true;
    Escritor.GeraXml();
    ASSERT_NE(Escritor.Gerador.ArquivoFormatoTXT, "");
    // The generator gives the records of one note; the line with the number of notes, which opens
    // a file of this layout, is added here.
    const std::string Texto = "NOTA FISCAL|1\r\n" + Escritor.Gerador.ArquivoFormatoTXT;
    // The note read is added next to the first one, which is not cleared because it is still
    // compared at the end.
    NotaFiscal& Lida = Form.NFe.Notas().AdicionaNotaNFe();
    TNFeRTXT Leitor(Lida.NFe);
    Leitor.CarregaTexto(Texto);
    ASSERT_TRUE(Leitor.LeTexto());
    // The XML written from the note that was read has to match character by character, so any
    // field the text layout loses is found. The text is printed on failure because the fault may
    // lie in writing or in reading it.
    EXPECT_EQ(Lida.GeraXml(), Xml) << Texto;
    // Signing comes after the comparison, which is made on the text without a signature.
    EXPECT_EQ(AssinaEConfere(Lida, C.Esquema), "");
    EXPECT_EQ(ConfereReformaLida(Nota.NFe, Lida.TextoXmlAssinado), "");
  }
}

// A note of 2027 stops before signing while the CBS has no rate of its
// year, and is built once the rate is typed; an IBS rate other than the
// year's is refused with the authority's text. 2027's rates: 0,05 % and
// 0,05 %; the CBS typed at 8,8 %. The IS of 10 % on item 3's 20,00 is 2,00
// and enters its base: 22,00 x 0,05 % = 0,011, x 8,8 % = 1,936; items 1
// and 2: 10,00 x 0,05 % = 0,005 up to 0,01, x 8,8 % = 0,88.
TEST_F(MontagemNFe, AliquotasDoAnoAntesDeAssinar) {
  // The state and the municipality have the same rate in this year, so one amount serves both and
  // VALORIBS is twice it. IS adds the columns of the selective tax and has to begin with a comma.
  const auto Item = [](int Pk, const char* Base, const char* UF, const char* CBS, const std::string& IS = "") {
    return ColunasDoItem(Pk, "CSTIBSCBS = '000', CCLASSTRIB = '000001', BASEIBSCBS = " + std::string(Base) +
                                 ", ALIQUOTAIBSUF = 0.05, VALORIBSUF = " + UF +
                                 ", ALIQUOTAIBSMUN = 0.05,"
                                 " VALORIBSMUN = " +
                                 UF + ", VALORIBS = 2 * " + UF + ", ALIQUOTACBS = 8.8, VALORCBS = " + CBS + IS);
  };
  Form.Relogio = [] { return RelogioDoComputador(2027, 3, 11, 12, 0); };
  Sessao.Executa(NotaBase);
  // Totals by hand: IBS 0.03 for the state and 0.03 for the municipality, CBS 0.88 + 0.88 + 1.94 =
  // 3.70, base 10 + 10 + 22 = 42. The due dates move three years so that they stay after the issue
  // date.
  Sessao.Executa(
      {"update NOTAFISCALSAIDA set DATAEMISSAO = date '2027-03-10' where PK = 1",
       "update PARCPAGARRECEBER set DATAVENCIMENTO = dateadd(3 year to DATAVENCIMENTO) where FK_TITULOPAGARRECEBER = 1",
       Item(11, "10", "0.01", "0.88"), Item(12, "10", "0.01", "0.88"),
       Item(13, "22", "0.01", "1.94",
            ", CSTIS = '000', CCLASSTRIBIS = '000001', BASEIS = 20, ALIQUOTAIS = 10, VALORIS = 2"),
       TotaisReforma("42", "0.03", "0.03", "0.06", "3.70", ", VALORIS = 2")});
  // Builds the invoice and answers the refusal, or an empty text when it is accepted. Other kinds
  // of exception are not caught and fail the test.
  const auto Recusa = [this]() -> std::string {
    Form.NFe.Notas().Limpa();
    Form.AbreNotaFiscal(1);
    try {
      Form.PreencheNFe();
    } catch (const EVEZuNFeException& E) {
      return E.what();
    }
    return "";
  };
  // The columns of the items are complete and still the build stops, because it is the table of
  // the year's rates that lacks the CBS.
  EXPECT_EQ(Recusa(), "Nota 100 recusada pelas regras da SEFAZ:\r\nAlíquota da CBS de 2027 não definida");

  Sessao.Executa(
      {"insert into ALIQUOTAREFORMA (PK, ANO, TRIBUTO, ALIQUOTA)"
       " values (next value for G_ALIQUOTAREFORMA, 2027, 'CBS', 8.8)"});
  // Monta reads the invoice again, and the same rows that were refused now pass; only the rate was
  // added in between.
  NotaFiscal& Nota = Monta();
  EXPECT_EQ(AssinaEConfere(Nota, "PL_010/nfe_v4.00.xsd"), "");
  const std::string& Xml = Nota.TextoXmlAssinado;
  EXPECT_EQ(ConfereReformaLida(Nota.NFe, Xml), "");
  // vNF stays at 40.00, the goods alone, and vNFTot adds the new taxes: 40.00 + 0.06 + 3.70 + 2.00
  // = 45.76.
  for (const char* Trecho :
       {"<IS><CSTIS>000</CSTIS><cClassTribIS>000001</cClassTribIS><vBCIS>20.00</vBCIS><pIS>10.0000</pIS>"
        "<vIS>2.00</vIS></IS>",
        "<ISTot><vIS>2.00</vIS></ISTot>", "<vCBS>3.70</vCBS>", "<vNF>40.00</vNF>", "<vNFTot>45.76</vNFTot>"})
    EXPECT_NE(Xml.find(Trecho), std::string::npos) << Trecho;

  // Only the rate changes and the amounts stay, so the refusal comes from the comparison with the
  // year's rate. One item is touched, which is why the message names item 1.
  Sessao.Executa({ColunasDoItem(11, "ALIQUOTAIBSUF = 0.1")});
  EXPECT_EQ(Recusa(),
            "Nota 100 recusada pelas regras da SEFAZ:\r\n1027 - Rejeição: Alíquota do IBS da UF deve ser "
            "igual a 0,05% para documento emitido em 2027 e 2028 [nItem:1]");
}

// A note of 2026 filed on the reform's layout and loaded from its file to
// be sent is checked against its year's rates as well: 10,00 + 10,00 +
// 20,00 at 0,1 % and 0,9 % pass; with the CBS of 2026 changed to 1 % the
// 0,9 % is refused with the authority's text, once for its rule.
TEST_F(MontagemNFe, NotaDoXmlGuardadoConfereAsAliquotasDoAno) {
  // NotaBase was already run by SetUp, so the change of date goes straight over it.
  Sessao.Executa(NotaDe2026);
  Sessao.Executa(
      {Integral(11, "10", "0.01", "0.09"), Integral(12, "10", "0.01", "0.09"), Integral(13, "20", "0.02", "0.18"),
       TotaisReforma("40", "0.04", "0", "0.04", "0.36"),
       "update CONFIGURACAOFATURAMENTO set DIRETORIONFEARQUIVOSXML = '" + Pasta.string() + "' where FK_EMPRESAS = 1"});
  Form.Relogio = [] { return RelogioDoComputador(2026, 3, 11, 12, 0); };
  // Made while the rates are right, so the file is a valid one. The test later changes the rates
  // and leaves the file alone.
  NotaFiscal& Montada = Monta();
  Montada.Assina();
  const std::string Chave = Montada.NFe.infNFe.Id.substr(3);
  const std::string Assinada = Montada.TextoXmlAssinado;
  Sessao.Executa({"update NOTAFISCALSAIDA set CHAVENFE = '" + Chave + "' where PK = 1"});
  Form.AbreNotaFiscal(1);
  const std::filesystem::path Arquivo =
      MontaCaminhoXMLNFe(Pasta.string(), Form.cdsNotas.FieldByName("DataEmissao").AsDateTime(), Chave);
  std::filesystem::create_directories(Arquivo.parent_path());
  GravaArquivo(Arquivo, Assinada);
  // RelogioRecebimentoNFe gives access to a clock that does not belong to the form and outlives
  // the test. It is saved here and put back on the last line, so that later tests do not run in
  // 2026.
  const TRelogioDFe Recebimento = RelogioRecebimentoNFe();
  RelogioRecebimentoNFe() = [] { return RelogioDoComputador(2026, 3, 11, 12, 0); };
  // Follows the path of sending: opens the invoice, configures the component with the clock and
  // the dataset of rates, loads the note and applies the rules. The invoice is opened again at
  // each call, so that a rate changed in the database is seen.
  const auto Regras = [this]() -> std::string {
    Form.AbreNotaFiscal(1);
    ConfiguraNFe(Form.NFe, Form.Empresa(), teNormal, false, Form.Relogio, &Form.cdsAliquotasReforma);
    // CarregaNFe also answers true when it builds the note for want of a file, so the digest is
    // checked as well: an empty one would mean that the filed XML was not the one tested.
    if (!Form.CarregaNFe(true) || Form.NFe.Notas().PegaItemNFe(0).NFe.Signature.DigestValue.empty())
      return "sem o XML guardado";
    try {
      // RegrasNFe() gives the check that ConfiguraNFe left in the component, and it is called on
      // the loaded note directly, without sending anything.
      Form.NFe.RegrasNFe()(Form.NFe.Notas().PegaItemNFe(0).NFe);
    } catch (const EVEZuNFeException& E) {
      return E.what();
    }
    return "";
  };
  EXPECT_EQ(Regras(), "");
  // The file and the invoice stay as they were; only the official rate moves, so the refusal can
  // come from nowhere but the comparison with it.
  Sessao.Executa({"update ALIQUOTAREFORMA set ALIQUOTA = 1 where ANO = 2026 and TRIBUTO = 'CBS'"});
  // The three items all have the 0.9 % and break the rule, yet the message has one line and names
  // the first of them.
  EXPECT_EQ(Regras(),
            "Nota 100 recusada pelas regras da SEFAZ:\r\n1037 - Rejeição: Alíquota da CBS inválida [nItem:1]");
  // Gives the clock back as it was found before the test.
  RelogioRecebimentoNFe() = Recebimento;
}
