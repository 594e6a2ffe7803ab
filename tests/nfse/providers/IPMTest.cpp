/*
 * The tests drive the IPM provider through versions 1.00, 1.01 and 2.04 and compare what it
 * writes, sends, reads and stores with expected text. The fixtures point the provider at a fake
 * server, so most tests pick a city and version with Municipio, register a reply, run an operation
 * through a helper, then examine the response object and the last request received. Municipio also
 * fixes the city number used in reply paths, so it has to come before the reply is registered.
 * Helpers return references to the component's own response objects, and a later call of the same
 * operation overwrites what an earlier reference shows. Versions 1.00 and 1.01 post a file in a
 * form, while 2.04 exchanges SOAP envelopes and has its own derived fixture.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/IPM/IPM.h"
#include "platform/base/DataHora.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteIPM {

// This is the code the sample note uses for the provider, the taker and the place of service, and
// also the section name that EmCuritiba adds to the table.
constexpr int32_t Curitiba = 4106902;

// The file is read in binary so that comparisons are exact to the byte. A file that cannot be
// opened yields an empty string, so a wrong name shows up as a failed comparison and not as an
// error of its own.
std::string LeFixture(const std::string& Nome) {
  std::ifstream Arquivo(std::string(KV_PASTA_FIXTURES) + "/nfse/" + Nome, std::ios::binary);
  std::stringstream Texto;
  Texto << Arquivo.rdbuf();
  return Texto.str();
}

// Collects the command's standard output in blocks and drops the line ends at its tail, so "abc\n"
// comes back as "abc". If the command cannot be started the result is empty, and its exit status
// is not reported.
std::string Shell(const std::string& Comando) {
  std::string Saida;
  if (FILE* P = popen(Comando.c_str(), "r")) {
    char Buffer[256];
    size_t Lidos;
    while ((Lidos = fread(Buffer, 1, sizeof Buffer, P)) > 0) Saida.append(Buffer, Lidos);
    pclose(P);
  }
  while (!Saida.empty() && (Saida.back() == '\n' || Saida.back() == '\r')) Saida.pop_back();
  return Saida;
}

bool Tem(const std::string& Texto, const std::string& Parte) {
  return Texto.find(Parte) != std::string::npos;
}

// The file part of a form as sent: the text after the last part's headers.
std::string ArquivoDoForm(const std::string& Corpo) {
  // Both searches run from the end: the last blank line closes the headers of the last part, and
  // the last "\r\n--" starts the closing boundary. The file must therefore be the last part and
  // hold no "\r\n\r\n" itself. The 4 skips the blank line's own characters.
  const size_t Inicio = Corpo.rfind("\r\n\r\n");
  const size_t Fim = Corpo.rfind("\r\n--");
  return Corpo.substr(Inicio + 4, Fim - Inicio - 4);
}

// Fills the note that the golden file rps123.xml was written from, so changing a value here breaks
// the exact comparisons. The item is appended, not replaced: call it once on a fresh note, or a
// second item appears and the single-item checks fail.
void PreencheNotaIPM(TNFSe& N) {
  N.IdentificacaoRps.Numero = "123";
  N.IdentificacaoRps.Serie = "1";
  N.DataEmissaoRps = EncodeDate(2024, 3, 15) + EncodeTime(10, 20, 30, 0);
  N.Competencia = EncodeDate(2024, 3, 1);
  N.OutrasInformacoes = "Obs";
  TValores& V = N.Servico.Valores;
  // The amounts agree with each other: 2 units of 617.25 make 1234.5, which is also the item total
  // and the service value of the note.
  V.ValorServicos = 1234.5;
  V.ValorInss = 10;
  // Only the note gets a rate; the item's is not set here. The writer then uses the note's 5 for
  // the item, and that is why reading the document back gives an item rate of 5.
  V.Aliquota = 5;
  N.Servico.Discriminacao = "Discriminacao da nota";
  // Documents, postal code, service item and activity code are given with punctuation on purpose,
  // so the tests can see it removed: this one is sent as 12345678000195.
  N.Prestador.IdentificacaoPrestador.CpfCnpj = "12.345.678/0001-95";
  N.Prestador.Endereco.CodigoMunicipio = "4106902";
  TDadosTomador& T = N.Tomador;
  T.IdentificacaoTomador.Tipo = TTipoPessoa::tpPJdoMunicipio;
  T.IdentificacaoTomador.CpfCnpj = "98.765.432/0001-98";
  T.IdentificacaoTomador.InscricaoEstadual = "123.456";
  T.RazaoSocial = "Cliente Ltda";
  T.NomeFantasia = "Cliente";
  T.Endereco.Endereco = "Rua Sete";
  T.Endereco.Numero = "7";
  T.Endereco.Complemento = "Sala 1";
  T.Endereco.Bairro = "Batel";
  T.Endereco.CodigoMunicipio = "4106902";
  T.Endereco.CEP = "80420-000";
  T.Contato.DDD = "41";
  T.Contato.Telefone = "33334444";
  T.Contato.Email = "a@b.br";
  TItemServicoCollectionItem& Item = N.Servico.ItemServico.AdicionaItem();
  Item.TributaMunicipioPrestador = TnfseSimNao::snSim;
  Item.CodMunPrestacao = "4106902";
  Item.TipoUnidade = TUnidade::tuQtde;
  Item.Quantidade = 2;
  Item.ValorUnitario = 617.25;
  Item.ItemListaServico = "01.05";
  Item.CodCnae = "6201-5/01";
  Item.Descricao = "Consultoria";
  Item.ValorTotal = 1234.5;
  N.CondicaoPagamento.Condicao = TnfseCondicaoPagamento::cpAVista;
}

// Fixture for the form-based versions. It wraps each operation in a helper that fills the request
// fields, runs the operation and hands back its response.
class ProvedorIPM : public TBancadaABRASF {
protected:
  // The base set-up runs first because the lines after it already use the component. Saving is
  // turned on in both places so that Gravados has files to search for credentials.
  void SetUp() override {
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.CNPJ = "12.345.678/0001-95";
    E.WSUser = "user";
    E.WSSenha = "pw";
    C->Configuracoes().Geral().Salvar = true;
    C->Configuracoes().WebServices().Salvar = true;
    Municipio("IPM", "1.00");
  }
  // The municipality of the provider moved to Curitiba (a copy of its
  // section in the table), keeping its addresses.
  void EmCuritiba() {
    // This is the table of the test's own folder, so rewriting it does not touch other tests.
    const std::filesystem::path Arquivo = FPasta / "municipios.ini";
    std::ifstream Entrada(Arquivo);
    std::string Linha, Tabela, Secao;
    bool NaCidade = false;
    while (std::getline(Entrada, Linha)) {
      // Each section header decides whether the following lines belong to the current city, so the
      // flag turns off again at the next header.
      if (Linha.starts_with("[")) NaCidade = Linha == "[" + std::to_string(FCidade) + "]";
      // The name and state lines are left out of the copy because the new section brings its own;
      // the addresses and parameters are what gets carried over.
      if (NaCidade && !Linha.starts_with("[") && !Linha.starts_with("Nome=") &&
          !Linha.starts_with("UF="))
        Secao += Linha + "\n";
      Tabela += Linha + "\n";
    }
    // The input is closed before the same file is truncated and rewritten. The output stream below
    // is a temporary, so it is flushed and closed at the end of its statement, before the table is
    // loaded again.
    Entrada.close();
    std::ofstream(Arquivo) << Tabela << "[" << Curitiba << "]\nNome=Curitiba\nUF=PR\n" << Secao;
    TConfiguracoesNFSe& Conf = C->Configuracoes();
    // The order matters: the table with the new section is loaded, then the new code is selected,
    // and the provider is created last from both. FCidade is left alone, because the copied
    // addresses still carry the old city number and Caminho must keep matching them.
    Conf.Arquivos().AtribuiIniServicos(Arquivo.string());
    Conf.WebServices().CarregaServicos();
    Conf.Geral().AtribuiCodigoMunicipio(Curitiba);
    C->CriaProvedor();
  }
  // Builds the path on the fake server, a slash, the city number, a slash and the service name. It
  // uses the value of FCidade at the moment of the call, so a path built before a change of city
  // does not match afterwards.
  std::string Caminho(const char* Servico) const {
    return "/" + std::to_string(FCidade) + "/" + Servico;
  }
  // Hides the base method to keep FCidade in step with the selected city. Replies registered
  // before this call stay under the earlier path, which is why the tests register them again after
  // it.
  void Municipio(const std::string& Nome, const std::string& Versao, bool Homologacao = false,
                 const std::string& Params = "") {
    TBancadaABRASF::Municipio(Nome, Versao, Homologacao, true, Params);
    FCidade = C->Configuracoes().Geral().CodigoMunicipio();
  }
  // The content type is XML even when the body is JSON, so the provider cannot rely on this header
  // to tell the two apart.
  void Resposta(const char* Servico, const std::string& Corpo) {
    TRespostaFalsa R;
    R.Corpo = Corpo;
    R.MimeType = "text/xml; charset=utf-8";
    Falso->Responde("POST", Caminho(Servico), "", R);
  }
  // Writes the sample note after an optional change and returns its XML. An empty function is
  // skipped, since calling one would throw. The result of the writer is not checked here; callers
  // judge the text, and pass Alertas when they want the warnings.
  std::string RpsDe(const std::function<void(TNFSe&)>& Muda, std::string* Alertas = nullptr) {
    TNFSe N;
    PreencheNotaIPM(N);
    if (Muda) Muda(N);
    std::string Xml, A;
    Provedor().GeraXmlRps(N, Xml, A);
    if (Alertas) *Alertas = A;
    return Xml;
  }
  // Clearing the list first makes every call send exactly one note, the sample with RPS 123. The
  // reference returned is to the shared response, so finish the checks on one emission before
  // starting the next.
  TNFSeEmiteResponse& Emite() {
    C->NotasFiscais().Clear();
    PreencheNotaIPM(C->NotasFiscais().AdicionaNota().NFSe);
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    return C->WebService().Emite;
  }
  // All the fields are set on each call, so nothing carries over from the previous one. In
  // particular, an empty Subst also empties the substitute's series, and a plain cancellation
  // after a substitution has no trace of it.
  TNFSeCancelaNFSeResponse& Cancela(const std::string& Numero, const std::string& Serie,
                                    const std::string& Motivo, const std::string& Subst = "") {
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.InfCancelamento().NumeroNFSe = Numero;
    R.InfCancelamento().SerieNFSe = Serie;
    R.InfCancelamento().MotivoCancelamento = Motivo;
    R.InfCancelamento().NumeroNFSeSubst = Subst;
    R.InfCancelamento().SerieNFSeSubst = Subst.empty() ? "" : "1";
    Provedor().CancelaNFSe();
    return R;
  }
  TNFSeConsultaNFSeporRpsResponse& ConsultaPorRps(const std::string& Numero,
                                                  const std::string& Serie) {
    TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
    R.NumeroRps = Numero;
    R.SerieRps = Serie;
    Provedor().ConsultaNFSeporRps();
    return R;
  }
  // Fills the fields of every kind of query and lets Tipo decide which ones are used: 0 searches
  // by number, series and registration, 5 by verification code. The registration is "99.8" so that
  // the test can see it sent as 998.
  TNFSeConsultaNFSeResponse& ConsultaNFSe(uint8_t Tipo, const std::string& Numero = "42") {
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    TInfConsultaNFSe& Info = R.InfConsultaNFSe();
    Info.tpConsulta = Tipo;
    Info.NumeroIniNFSe = Numero;
    Info.SerieNFSe = "1";
    Info.CadEconomico = "99.8";
    Info.CodVerificacao = "ABC";
    Provedor().ConsultaNFSe();
    return R;
  }
  TNFSeConsultaLoteRpsResponse& ConsultaLote(const std::string& Protocolo) {
    TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
    R.Protocolo = Protocolo;
    Provedor().ConsultaLoteRps();
    return R;
  }
  // Returns each saved file as its name, a line break and its content, so a caller can split at
  // the first '\n'. The table and the file "chave" are left out because they are inputs of the
  // bench. The order of the files is not defined.
  std::vector<std::string> Gravados() const {
    std::vector<std::string> Textos;
    for (const auto& Item : std::filesystem::recursive_directory_iterator(FPasta))
      if (Item.is_regular_file() && Item.path().filename() != "municipios.ini" &&
          Item.path().filename() != "chave") {
        std::ifstream Arquivo(Item.path(), std::ios::binary);
        std::stringstream Texto;
        Texto << Arquivo.rdbuf();
        Textos.push_back(Item.path().filename().string() + "\n" + Texto.str());
      }
    return Textos;
  }
  // Joins codes and descriptions for the failure messages, so that an unexpected error explains
  // itself in the test output.
  static std::string Erros(const TNFSeWebserviceResponse& R) {
    std::string T;
    for (size_t I = 0; I < R.Erros.Count(); ++I)
      T += R.Erros.PegaItem(I).Codigo + " " + R.Erros.PegaItem(I).Descricao + "\n";
    return T;
  }
  // City selected by the last Municipio call. It still holds that number after EmCuritiba, since
  // the addresses keep it.
  int32_t FCidade = 0;
};

// Writer.

TEST_F(ProvedorIPM, EscritorIgualAoGolden) {
  EXPECT_EQ(RpsDe(nullptr), LeFixture("IPM/rps123.xml"));
}

// Each row changes the sample note and lists fragments that must and must not appear. Fallbacks
// are covered as well as plain values: a withheld tax of zero is normally omitted, but situation 3
// makes the writer put out valor_issrf as 0,00.
TEST_F(ProvedorIPM, EscritorCasos) {
  const struct {
    const char* Nome;
    std::function<void(TNFSe&)> Muda;
    // These members share a name with the function Tem but do not hide it, because they are only
    // reached through Caso.
    std::vector<std::string> Tem, NaoTem;
  } Casos[] = {
      {"producao", nullptr, {"<nfse><identificador>"}, {"nfse_teste", "Id="}},
      {"rps 12A",
       [](TNFSe& N) { N.IdentificacaoRps.Numero = "12A"; },
       {"<identificador>nfse_12A.1</identificador>"},
       {"<rps>"}},
      {"aliquota e descricao da nota",
       [](TNFSe& N) {
         // With no rate and no description on the item, the writer takes both from the note: 5
         // becomes 5,0000 and the text becomes the note's Discriminacao.
         N.Servico.ItemServico.PegaItem(0).Aliquota = 0;
         N.Servico.ItemServico.PegaItem(0).Descricao.clear();
       },
       {"<aliquota_item_lista_servico>5,0000</aliquota_item_lista_servico>",
        "<descritivo>Discriminacao da nota</descritivo>"},
       {}},
      {"aliquota do item",
       [](TNFSe& N) { N.Servico.ItemServico.PegaItem(0).Aliquota = 2; },
       {"<aliquota_item_lista_servico>2,0000</aliquota_item_lista_servico>"},
       {}},
      {"issrf de situacao 3",
       [](TNFSe& N) { N.Servico.ItemServico.PegaItem(0).SituacaoTributaria = 3; },
       {"<situacao_tributaria>3</situacao_tributaria><valor_tributavel>1234,50</valor_tributavel>"
        "<valor_issrf>0,00</valor_issrf>"},
       {}},
      {"issrf zero omitido", nullptr, {}, {"valor_issrf"}},
      {"tomador estrangeiro",
       [](TNFSe& N) {
         // A foreign document changes the whole start of the taker group: the type is E, the
         // trimmed document takes the place of the CPF or CNPJ, and state and country follow as
         // text. The state registration is dropped even though the sample has one.
         N.Tomador.IdentificacaoTomador.DocEstrangeiro = " P123 ";
         N.Tomador.Endereco.UF = "Baviera";
         N.Tomador.Endereco.xPais = "Alemanha";
       },
       {"<tomador><tipo>E</tipo><identificador>P123</identificador><estado>Baviera</estado>"
        "<pais>Alemanha</pais><nome_razao_social>"},
       {"<tomador><tipo>J</tipo>", "<ie>"}},
      {"pessoa fisica",
       [](TNFSe& N) {
         // The type F is written only together with an 11-digit document. The row after this one
         // keeps the 14-digit number with the same person type and expects J, so the length of the
         // document has the last word.
         N.Tomador.IdentificacaoTomador.Tipo = TTipoPessoa::tpPF;
         N.Tomador.IdentificacaoTomador.CpfCnpj = "123.456.789-09";
       },
       {"<tipo>F</tipo><cpfcnpj>12345678909</cpfcnpj>"},
       {}},
      {"pessoa fisica com 14 digitos",
       [](TNFSe& N) { N.Tomador.IdentificacaoTomador.Tipo = TTipoPessoa::tpPF; },
       {"<tipo>J</tipo><cpfcnpj>98765432000198</cpfcnpj>"},
       {}},
      {"nota cancelada",
       [](TNFSe& N) {
         // A cancelled note starts its nf group with the number and situation C and carries no
         // payment group, although the sample has a payment condition.
         N.SituacaoNfse = TStatusNFSe::snCancelado;
         N.Numero = "42";
       },
       {"<nf><numero>42</numero><situacao>C</situacao><data_fato_gerador>"},
       {"forma_pagamento"}},
      {"parcelas",
       [](TNFSe& N) {
         // Payment in instalments is written as type 2 with one parcela per entry; 1234.5 becomes
         // 1234,50 and the date is written day first, 15/04/2024.
         N.CondicaoPagamento.Condicao = TnfseCondicaoPagamento::cpAPrazo;
         N.CondicaoPagamento.QtdParcela = 1;
         TParcelasCollectionItem& P = N.CondicaoPagamento.Parcelas.AdicionaItem();
         P.Parcela = "1";
         P.Valor = 1234.5;
         P.DataVencimento = EncodeDate(2024, 4, 15);
       },
       {"<forma_pagamento><tipo_pagamento>2</tipo_pagamento><parcelas><parcela><numero>1</numero>"
        "<valor>1234,50</valor><data_vencimento>15/04/2024</data_vencimento></parcela>"
        "</parcelas></forma_pagamento>"},
       {}},
      {"genericos",
       [](TNFSe& N) {
         // The position is part of the check: the generic lines go between the end of the items
         // and the payment group.
         TGenericosCollectionItem& G = N.Genericos().AdicionaItem();
         G.Titulo = "T";
         G.Descricao = "D";
       },
       {"</itens><genericos><linha><titulo>T</titulo><descricao>D</descricao></linha>"
        "</genericos><forma_pagamento>"},
       {}},
      {"sem codigo_atividade em 1.00", nullptr, {}, {"codigo_atividade"}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // Every row starts from a new sample note, so the changes of one row do not reach the next.
    const std::string Xml = RpsDe(Caso.Muda);
    for (const std::string& T : Caso.Tem) EXPECT_TRUE(Tem(Xml, T)) << T << "\n" << Xml;
    for (const std::string& T : Caso.NaoTem) EXPECT_FALSE(Tem(Xml, T)) << T << "\n" << Xml;
  }

  // Eleven items: all written, one alert.
  std::string Alertas;
  const std::string Onze = RpsDe(
      [](TNFSe& N) {
        // The sample already has one item, so ten more make eleven, one above the limit of ten
        // named in the alert.
        for (int I = 0; I < 10; ++I) N.Servico.ItemServico.AdicionaItem().Descricao = "x";
      },
      &Alertas);
  size_t Listas = 0;
  // Counts the opening tags by searching again one character after each match. The limit only
  // warns; no item is cut from the document.
  for (size_t P = Onze.find("<lista>"); P != std::string::npos; P = Onze.find("<lista>", P + 1))
    ++Listas;
  EXPECT_EQ(Listas, 11u);
  EXPECT_TRUE(Tem(Alertas, "lista")) << Alertas;
  EXPECT_TRUE(Tem(Alertas, "Número de ocorrências maior que o máximo permitido - Máximo 10"))
      << Alertas;
}

// The rfind calls that start at position 0 compare a prefix, so they fix what comes right after
// the root as well as its presence.
TEST_F(ProvedorIPM, EscritorPorVersaoEAmbiente) {
  Municipio("IPM", "1.00", true);
  // The test environment adds the nfse_teste mark as the first child; version 1.00 puts no Id on
  // the root.
  EXPECT_EQ(RpsDe(nullptr).rfind("<nfse><nfse_teste>1</nfse_teste><identificador>", 0), 0u);

  // Version 1.01 puts the RPS number in the root's Id. The activity code needs the parameter too,
  // and is written as digits only: 6201-5/01 becomes 6201501.
  Municipio("IPM", "1.01", false, "GerarTag:codigo_atividade");
  std::string Xml = RpsDe(nullptr);
  EXPECT_EQ(Xml.rfind("<nfse Id=\"123\"><identificador>", 0), 0u) << Xml;
  EXPECT_TRUE(Tem(Xml, "</codigo_item_lista_servico><codigo_atividade>6201501"
                       "</codigo_atividade><descritivo>"))
      << Xml;
  Municipio("IPM", "1.01", true);
  Xml = RpsDe(nullptr);
  EXPECT_EQ(Xml.rfind("<nfse Id=\"123\"><nfse_teste>1</nfse_teste>", 0), 0u) << Xml;
  // Same version without the parameter: the tag disappears, so it is the parameter that turns it
  // on, not the version.
  EXPECT_FALSE(Tem(Xml, "codigo_atividade"));

  // The parameter removes the identifier along with the rps group, so nf directly follows the
  // root.
  Municipio("IPM", "1.00", false, "NaoGerarGrupoRps:");
  Xml = RpsDe(nullptr);
  EXPECT_EQ(Xml.rfind("<nfse><nf>", 0), 0u) << Xml;
  EXPECT_FALSE(Tem(Xml, "<rps>"));
}

// Reader.

TEST_F(ProvedorIPM, LeituraDeVoltaEValores) {
  // Writes the sample note and reads the result back, in both form-based versions. Differences
  // from the original are expected where the format stores less than the note does.
  for (const char* Versao : {"1.00", "1.01"}) {
    SCOPED_TRACE(Versao);
    Municipio("IPM", Versao);
    // Has to follow Municipio, which selects a city of its own and would undo the move.
    EmCuritiba();
    TNFSe Original;
    PreencheNotaIPM(Original);
    std::string Xml, Alertas, Lido;
    ASSERT_TRUE(Provedor().GeraXmlRps(Original, Xml, Alertas));
    TNFSe N;
    TTipoXmlNFSe Tipo;
    ASSERT_TRUE(Provedor().LeXmlNota(Xml, N, Lido, Tipo));
    EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlNFSe);  // "nfse" in the text
    EXPECT_EQ(N.IdentificacaoRps.Numero, "123");
    EXPECT_EQ(N.IdentificacaoRps.Serie, "1");
    // The sample time has whole seconds and no milliseconds, so it survives the text form and can
    // be compared exactly.
    EXPECT_EQ(N.DataEmissaoRps, Original.DataEmissaoRps);
    EXPECT_EQ(N.Prestador.IdentificacaoPrestador.CpfCnpj, "12345678000195");
    EXPECT_EQ(N.Prestador.Endereco.CodigoMunicipio, "4106902");
    EXPECT_EQ(N.Prestador.Endereco.xMunicipio, "Curitiba");
    EXPECT_EQ(N.Prestador.Endereco.UF, "PR");
    const TDadosTomador& T = N.Tomador;
    EXPECT_EQ(T.IdentificacaoTomador.CpfCnpj, "98765432000198");
    EXPECT_EQ(T.IdentificacaoTomador.Tipo, TTipoPessoa::tpPJdoMunicipio);
    EXPECT_EQ(T.IdentificacaoTomador.InscricaoEstadual, "123456");
    EXPECT_EQ(T.RazaoSocial, "Cliente Ltda");
    EXPECT_EQ(T.NomeFantasia, "Cliente");
    EXPECT_EQ(T.Endereco.Endereco, "Rua Sete");
    EXPECT_EQ(T.Endereco.Numero, "7");
    EXPECT_EQ(T.Endereco.Complemento, "Sala 1");
    EXPECT_EQ(T.Endereco.Bairro, "Batel");
    EXPECT_EQ(T.Endereco.CodigoMunicipio, "4106902");
    // Punctuation is lost on the way out and not restored by the reader: 80420-000 comes back as
    // 80420000, and the service item 01.05 as 0105.
    EXPECT_EQ(T.Endereco.CEP, "80420000");
    // Area code and number come back joined in Telefone: 41 and 33334444 give 4133334444. The
    // reader does not split them again.
    EXPECT_EQ(T.Contato.Telefone, "4133334444");
    EXPECT_EQ(T.Contato.Email, "a@b.br");
    EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorServicos, 1234.5);
    EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorInss, 10);
    EXPECT_EQ(N.Competencia, 0);  // data_fato_gerador is not read back
    EXPECT_EQ(N.OutrasInformacoes, "Obs");
    EXPECT_EQ(N.CondicaoPagamento.Condicao, TnfseCondicaoPagamento::cpAVista);
    ASSERT_EQ(N.Servico.ItemServico.Count(), 1u);
    const TItemServicoCollectionItem& I = N.Servico.ItemServico.PegaItem(0);
    EXPECT_EQ(I.TributaMunicipioPrestador, TnfseSimNao::snSim);
    EXPECT_EQ(I.CodMunPrestacao, "4106902");
    EXPECT_EQ(I.TipoUnidade, TUnidade::tuQtde);
    EXPECT_DOUBLE_EQ(I.Quantidade, 2);
    EXPECT_DOUBLE_EQ(I.ValorUnitario, 617.25);
    EXPECT_EQ(I.ItemListaServico, "0105");
    EXPECT_EQ(I.Descricao, "Consultoria");
    EXPECT_DOUBLE_EQ(I.Aliquota, 5);
    EXPECT_DOUBLE_EQ(I.ValorTotal, 1234.5);
  }
}

TEST_F(ProvedorIPM, LeituraDeRespostas) {
  // The lambda returns a note, so it has to use EXPECT_TRUE: the ASSERT macros return without a
  // value and do not compile in a function that returns one.
  const auto Le = [&](const std::string& Xml) {
    TNFSe N;
    std::string Lido;
    TTipoXmlNFSe Tipo;
    EXPECT_TRUE(Provedor().LeXmlNota(Xml, N, Lido, Tipo));
    return N;
  };
  // Cut at the HTML block; "C" wins over the situation code.
  TNFSe N = Le("<retorno><nfse><nf><numero_nfse>9</numero_nfse><situacao>C</situacao>"
               "<situacao_codigo_nfse>1</situacao_codigo_nfse><link_nfse>https://l.br/?a=1&amp;"
               "amp;b=2</link_nfse></nf></nfse><codigo_html><html><b>x</html>");
  // The reply cannot be parsed as a whole, because the b element is never closed and retorno has
  // no end tag. Reading it therefore depends on dropping everything from codigo_html on.
  EXPECT_EQ(N.Numero, "9");
  EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snCancelado);

  // Items under item read like items under lista; the net value.
  const std::string Itens =
      "<tributa_municipio_prestador>S</tributa_municipio_prestador>"
      "<codigo_local_prestacao_servico>7535</codigo_local_prestacao_servico>"
      "<codigo_item_lista_servico>105</codigo_item_lista_servico>"
      "<aliquota_item_lista_servico>5,0000</aliquota_item_lista_servico>"
      "<valor_tributavel>100,00</valor_tributavel><valor_issrf>5,00</valor_issrf>"
      "<valor_inss>3,00</valor_inss>";
  // The nf values differ from those of the items on purpose. INSS is 3 in each item and 11 here,
  // so the checks can tell which source wins.
  const std::string Nf = "<nf><numero>7</numero><valor_total>200,00</valor_total>"
                         "<valor_inss>11,00</valor_inss><valor_pis>1,00</valor_pis>"
                         "<valor_desconto>4,00</valor_desconto></nf>";
  for (const char* Tag : {"lista", "item"}) {
    SCOPED_TRACE(Tag);
    const std::string E = std::string("<") + Tag + ">" + Itens + "</" + Tag + ">";
    // The same item appears twice, so that sums can be told apart from values copied from a single
    // item.
    N = Le("<nfse><itens>" + E + E + "</itens>" + Nf + "</nfse>");
    ASSERT_EQ(N.Servico.ItemServico.Count(), 2u);
    const TItemServicoCollectionItem& I = N.Servico.ItemServico.PegaItem(0);
    // The reader pads the item code to four digits, 105 to 0105, and turns the city number 7535 of
    // the provider's format back into 4106902.
    EXPECT_EQ(I.ItemListaServico, "0105");
    EXPECT_EQ(I.CodMunPrestacao, "4106902");
    EXPECT_DOUBLE_EQ(I.ValorISS, 5);
    const TValores& V = N.Servico.Valores;
    // Two items of 100 give a base of 200, and their ISS of 5 each gives 10, both as the tax and
    // as the amount withheld.
    EXPECT_DOUBLE_EQ(V.BaseCalculo, 200);
    EXPECT_DOUBLE_EQ(V.ValorIss, 10);
    EXPECT_DOUBLE_EQ(V.ValorIssRetido, 10);
    EXPECT_DOUBLE_EQ(V.ValorInss, 11);  // the nf value, read after the items
    // The federal withholdings are the nf values, INSS 11 plus PIS 1. Adding up the items' INSS
    // would have given 6 plus 1.
    EXPECT_DOUBLE_EQ(V.RetencoesFederais, 12);
    // 200 - (12 + 4 + 10)
    EXPECT_DOUBLE_EQ(V.ValorLiquidoNfse, 174);
    // The total takes off only the discount, 200 - 4 = 196, whereas the net value also loses the
    // withholdings and the ISS withheld.
    EXPECT_DOUBLE_EQ(V.ValorTotalNotaFiscal, 196);
  }
  TNFSe Rps;
  std::string Lido;
  TTipoXmlNFSe Tipo;
  Provedor().LeXmlNota("<rps_lido><rps><nro_recibo_provisorio>5</nro_recibo_provisorio></rps>"
                       "</rps_lido>",
                       Rps, Lido, Tipo);
  // Nothing in this text contains "nfse", so it is classed as an RPS. The sent RPS of the round
  // trip has nfse as its root and is classed as a note.
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(Rps.IdentificacaoRps.Numero, "5");
}

// Requests.

TEST_F(ProvedorIPM, SufixosDasEnderecos) {
  // Code 00001 is a message that does not count as an error, so one reply serves all five
  // operations. Only the request address is checked here.
  const std::string Nota = "<retorno><mensagem><codigo>00001 - Ok</codigo></mensagem></retorno>";
  // Without the parameter, emission and cancellation get ?eletron=1 and queries get
  // ?formato_saida=2. A value in ParametroExtra replaces all three, and the word "nenhum" after it
  // removes them all.
  const struct {
    const char* Params;
    const char* Emissao;
    const char* Consulta;
    const char* Cancelamento;
  } Casos[] = {
      {"", "?eletron=1", "?formato_saida=2", "?eletron=1"},
      {"ParametroExtra:eletron=1", "?eletron=1", "?eletron=1", "?eletron=1"},
      {"ParametroExtra:eletron=1 nenhum", "", "", ""},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Params);
    // Repeated for each row, since the parameters are part of the city's section, and done before
    // the replies because these are registered under the city's path.
    Municipio("IPM", "1.00", false, Caso.Params);
    for (const char* S : {"GerarNFSe", "ConsultarLote", "ConsultarNFSeRps", "ConsultarNFSe",
                          "CancelarNFSe"})
      Resposta(S, Nota);
    Emite();
    // The check reads the last request received, so each one has to come right after its own call.
    EXPECT_EQ(Recebidas().back().Alvo, Caminho("GerarNFSe") + Caso.Emissao);
    ConsultaLote("P1");
    EXPECT_EQ(Recebidas().back().Alvo, Caminho("ConsultarLote") + Caso.Consulta);
    ConsultaPorRps("1", "1");
    EXPECT_EQ(Recebidas().back().Alvo, Caminho("ConsultarNFSeRps") + Caso.Consulta);
    ConsultaNFSe(0);
    EXPECT_EQ(Recebidas().back().Alvo, Caminho("ConsultarNFSe") + Caso.Consulta);
    Cancela("42", "1", "m");
    EXPECT_EQ(Recebidas().back().Alvo, Caminho("CancelarNFSe") + Caso.Cancelamento);
  }
  // An address with "?pg=rest" keeps it as it is.
  TConfigWebServices& W = Provedor().PegaConfigWebServices();
  *W.Producao.Endereco(TOperacaoNFSe::opCancelarNFSe) =
      Falso->Url(Caminho("CancelarNFSe") + "?pg=rest");
  Municipio("IPM", "1.00");
  *Provedor().PegaConfigWebServices().Producao.Endereco(TOperacaoNFSe::opCancelarNFSe) =
      Falso->Url(Caminho("CancelarNFSe") + "?pg=rest");
  Resposta("CancelarNFSe", Nota);
  Cancela("42", "1", "m");
  // The default suffix is not added when the address already has a query; otherwise the target
  // would end in a second "?eletron=1".
  EXPECT_EQ(Recebidas().back().Alvo, Caminho("CancelarNFSe") + "?pg=rest");
}

TEST_F(ProvedorIPM, ConsultasEnviadas) {
  // The content of the reply does not matter in this part; it only lets the operation run to its
  // end so that the request can be read.
  const std::string Nada = "<retorno></retorno>";
  for (const char* S : {"ConsultarLote", "ConsultarNFSeRps", "ConsultarNFSe"}) Resposta(S, Nada);
  EmCuritiba();
  // The RPS number is reduced to its digits, AB-12 to 12, and the city goes out as 7535 because of
  // the move to Curitiba.
  TNFSeConsultaNFSeporRpsResponse& R = ConsultaPorRps("AB-12", "1");
  EXPECT_EQ(ArquivoDoForm(R.EnvelopeEnvio),
            "<consulta_rps><cidade>7535</cidade><serie_rps>1</serie_rps><numero_rps>12"
            "</numero_rps></consulta_rps>");
  // The protocol is searched as a verification code and has to be escaped: P&1 becomes P&amp;1.
  EXPECT_EQ(ArquivoDoForm(ConsultaLote("P&1").EnvelopeEnvio),
            "<nfse><pesquisa><codigo_autenticidade>P&amp;1</codigo_autenticidade></pesquisa>"
            "</nfse>");
  EXPECT_EQ(ArquivoDoForm(ConsultaNFSe(0).EnvelopeEnvio),
            "<nfse><pesquisa><numero>42</numero><serie>1</serie><cadastro>998</cadastro>"
            "</pesquisa></nfse>");
  // A query of type 5 sends the verification code alone, although the helper also filled in the
  // number, the series and the registration.
  EXPECT_EQ(ArquivoDoForm(ConsultaNFSe(5).EnvelopeEnvio),
            "<nfse><pesquisa><codigo_autenticidade>ABC</codigo_autenticidade></pesquisa></nfse>");
  // The number of requests is kept so that, after the invalid queries below, the test can show
  // that none of them reached the server.
  size_t Enviados = Recebidas().size();
  // Type 2 is not accepted by this provider and is refused before any field is looked at.
  EXPECT_EQ(ConsultaNFSe(2).Erros.PegaItem(0).Codigo, "X001");
  EXPECT_EQ(ConsultaNFSe(0, "").Erros.PegaItem(0).Codigo, "X108");
  EXPECT_EQ(ConsultaPorRps("", "1").Erros.PegaItem(0).Codigo, "X102");
  EXPECT_EQ(ConsultaPorRps("1", "").Erros.PegaItem(0).Codigo, "X103");
  EXPECT_EQ(ConsultaLote("").Erros.PegaItem(0).Codigo, "X101");
  // The helper always fills in the registration, so this query is set up by hand to leave it
  // empty. The other fields are valid, which makes the registration the only possible complaint.
  TNFSeConsultaNFSeResponse& Q = C->WebService().ConsultaNFSe;
  Q.InfConsultaNFSe().tpConsulta = 0;
  Q.InfConsultaNFSe().NumeroIniNFSe = "1";
  Q.InfConsultaNFSe().SerieNFSe = "1";
  Q.InfConsultaNFSe().CadEconomico = "";
  Provedor().ConsultaNFSe();
  EXPECT_EQ(Q.Erros.PegaItem(0).Codigo, "X121");
  EXPECT_EQ(Q.Erros.PegaItem(0).Descricao, "Cadastro Econômico não informado.");
  EXPECT_EQ(Recebidas().size(), Enviados);

  Municipio("IPM", "1.01");
  Resposta("ConsultarNFSe", Nada);
  // Version 1.01 names the series tag serie_nfse, where 1.00 uses serie.
  EXPECT_TRUE(Tem(ArquivoDoForm(ConsultaNFSe(0).EnvelopeEnvio), "<serie_nfse>1</serie_nfse>"));
  // 1.01 has no query by RPS: nothing is sent.
  Enviados = Recebidas().size();
  EXPECT_NE(ConsultaPorRps("1", "1").Erros.Count(), 0u);
  EXPECT_EQ(Recebidas().size(), Enviados);
}

TEST_F(ProvedorIPM, Cancelamentos) {
  const std::string Ok = "<retorno><mensagem><codigo>00001 - Cancelada</codigo></mensagem>"
                         "</retorno>";
  Resposta("CancelarNFSe", Ok);
  EmCuritiba();
  // The reason contains an ampersand so that the escaping in observacao is tested too.
  TNFSeCancelaNFSeResponse& R = Cancela("42", "1", "Erro & cia");
  EXPECT_TRUE(R.Sucesso) << Erros(R);
  EXPECT_EQ(ArquivoDoForm(R.EnvelopeEnvio),
            "<nfse><nf><numero>42</numero><situacao>C</situacao><observacao>Erro &amp; cia"
            "</observacao></nf><prestador><cpfcnpj>12345678000195</cpfcnpj><cidade>7535</cidade>"
            "</prestador></nfse>");

  // Municipio moves the provider to a city of its own again, so the reply and the move to Curitiba
  // are repeated for each setting.
  Municipio("IPM", "1.01");
  Resposta("CancelarNFSe", Ok);
  EmCuritiba();
  EXPECT_TRUE(Tem(ArquivoDoForm(Cancela("42", "1", "m").EnvelopeEnvio),
                  "<nf><numero>42</numero><serie_nfse>1</serie_nfse><situacao>C</situacao>"));

  // With this parameter the cancellation is another document altogether: a request with the
  // provider first and the notes under documentos, where a substitute can be named.
  Municipio("IPM", "1.00", false, "SolicitarCancelamento:");
  Resposta("CancelarNFSe", Ok);
  EmCuritiba();
  EXPECT_EQ(ArquivoDoForm(Cancela("42", "1", "m", "43").EnvelopeEnvio),
            "<solicitacao_cancelamento><prestador><cpfcnpj>12345678000195</cpfcnpj><cidade>7535"
            "</cidade></prestador><documentos><nfse><numero>42</numero><serie>1</serie>"
            "<observacao>m</observacao><substituta><numero>43</numero><serie>1</serie>"
            "</substituta></nfse></documentos></solicitacao_cancelamento>");
  // Without a substitute number the whole group is left out, not written empty.
  EXPECT_FALSE(Tem(ArquivoDoForm(Cancela("42", "1", "m").EnvelopeEnvio), "substituta"));

  const size_t Enviados = Recebidas().size();
  // The checks run in the order number, series, reason and stop at the first one missing: with all
  // three empty the only error is X108. A count of one also shows that the errors of the previous
  // call were cleared.
  const struct {
    const char *Numero, *Serie, *Motivo, *Codigo;
  } Checagens[] = {{"", "", "", "X108"}, {"42", "", "", "X112"}, {"42", "1", "", "X110"}};
  for (const auto& Ch : Checagens) {
    TNFSeCancelaNFSeResponse& E = Cancela(Ch.Numero, Ch.Serie, Ch.Motivo);
    ASSERT_EQ(E.Erros.Count(), 1u);
    EXPECT_EQ(E.Erros.PegaItem(0).Codigo, Ch.Codigo);
  }
  EXPECT_EQ(Recebidas().size(), Enviados);
}

TEST_F(ProvedorIPM, AssinaturasVerificadas) {
  // Checks the signature with the external xmlsec1 program, which has to be installed at this
  // path. The text goes to disk in binary because a changed byte would break the digest, and the
  // temporary stream closes the file before the program opens it.
  const auto Verifica = [&](const std::string& Xml) {
    const std::filesystem::path Arquivo = FPasta / "assinado.xml";
    std::ofstream(Arquivo, std::ios::binary) << Xml;
    std::string Saida;
    // The option --id-attr tells xmlsec1 that Id on nfse is an identifier. Without a DTD it could
    // not resolve the signature's reference to the root. Exit status 0 means the signature was
    // verified against the test CA.
    EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", "nfse",
                               "--trusted-pem", CertificadosTeste().CA().string(),
                               Arquivo.string()},
                              &Saida),
              0)
        << Saida << "\n" << Xml;
  };
  Municipio("IPM", "1.00", false, "Assinar:AssCancelarNfse");
  Resposta("CancelarNFSe", "<retorno></retorno>");
  const std::string Cancelamento = ArquivoDoForm(Cancela("42", "1", "m").EnvelopeEnvio);
  // Signing needs something to refer to, so the root gets the Id "nota" here even in version 1.00,
  // which otherwise writes none. The checks are fatal because verifying an unsigned text would
  // tell nothing.
  ASSERT_EQ(Cancelamento.rfind("<nfse Id=\"nota\"><nf>", 0), 0u) << Cancelamento;
  ASSERT_TRUE(Tem(Cancelamento, "<Signature")) << Cancelamento;
  Verifica(Cancelamento);

  Municipio("IPM", "1.01", false, "Assinar:AssRpsGerarNfse");
  Resposta("GerarNFSe", "<retorno></retorno>");
  const std::string Rps = ArquivoDoForm(Emite().EnvelopeEnvio);
  // In an emission the identifier is the RPS number, the same Id that 1.01 writes without a
  // signature.
  ASSERT_EQ(Rps.rfind("<nfse Id=\"123\">", 0), 0u) << Rps;
  ASSERT_TRUE(Tem(Rps, "<Signature")) << Rps;
  Verifica(Rps);
}

TEST_F(ProvedorIPM, FormulariosECredenciais) {
  Resposta("GerarNFSe", "<retorno><mensagem><codigo>00001 - Recebida</codigo></mensagem>"
                        "</retorno>");
  TNFSeEmiteResponse& R = Emite();
  EXPECT_TRUE(R.Sucesso) << Erros(R);
  // Code 00001 arrives as an alert, so the emission succeeds with one alert and no error.
  ASSERT_EQ(R.Alertas.Count(), 1u);
  // A copy, not a reference, because later requests are added to the same list.
  const TRequisicaoRecebida Pedido = Recebidas().back();
  EXPECT_TRUE(Provedor().PegaConfigGeral().UseCertificateHTTP);
  EXPECT_EQ(Pedido.MimeType.rfind("multipart/form-data", 0), 0u) << Pedido.MimeType;
  // This refers to the shared response, so its text changes with the next emission. All the checks
  // on Form have to stay above that call.
  const std::string& Form = R.EnvelopeEnvio;
  EXPECT_TRUE(Tem(Form, "Content-Disposition: form-data; name=\"login\"\r\n\r\nuser\r\n"));
  EXPECT_TRUE(Tem(Form, "Content-Disposition: form-data; name=\"senha\"\r\n\r\n"));
  EXPECT_TRUE(Tem(Form, "name=\"f1\"; filename=\"")) << Form;
  EXPECT_TRUE(Tem(Form, "Content-Type: text/xml\r\n\r\n<nfse>")) << Form;
  // The file sent is byte for byte the document the writer produces on its own, so sending adds
  // nothing to it.
  EXPECT_EQ(ArquivoDoForm(Form), LeFixture("IPM/rps123.xml"));

  // Both credentials required.
  C->Configuracoes().Geral().Emitente.WSSenha = "";
  size_t Enviados = Recebidas().size();
  EXPECT_FALSE(Emite().Sucesso);
  EXPECT_EQ(Recebidas().size(), Enviados);
  // The password is put back because the 1.01 part below authenticates with it.
  C->Configuracoes().Geral().Emitente.WSSenha = "pw";

  // 1.01: one file part and the Basic authorisation.
  Municipio("IPM", "1.01");
  Resposta("GerarNFSe", "<retorno></retorno>");
  TNFSeEmiteResponse& R101 = Emite();
  EXPECT_TRUE(R101.Sucesso) << Erros(R101);
  const TRequisicaoRecebida P101 = Recebidas().back();
  // The expected value comes from the system's base64 and not from the project's own encoder. The
  // command printf adds no line break, which would change the encoded text.
  const std::string Basic = Shell("printf 'user:pw' | base64");
  EXPECT_EQ(P101.Cabecalho("Authorization"), "Basic " + Basic);
  EXPECT_FALSE(Tem(R101.EnvelopeEnvio, "name=\"login\""));
  EXPECT_TRUE(Tem(ArquivoDoForm(R101.EnvelopeEnvio), "<nfse Id=\"123\">"));

  // Records that at least one saved envelope was looked at. Without it the search for credentials
  // would also pass on an empty folder.
  bool Copia = false;
  for (const std::string& Texto : Gravados()) {
    if (Tem(Texto.substr(0, Texto.find('\n')), "-soap.txt")) Copia = true;
    // The password is searched together with the line breaks that surround it in the form, since
    // "pw" alone is short enough to turn up in unrelated text.
    EXPECT_FALSE(Tem(Texto, "\r\n\r\npw\r\n")) << Texto;
    EXPECT_FALSE(Tem(Texto, Basic)) << Texto;
  }
  EXPECT_TRUE(Copia);
  // The log lines get the same search as the saved files, for both the form and the header version
  // of the password.
  for (const std::string& Linha : Log) {
    EXPECT_FALSE(Tem(Linha, Basic)) << Linha;
    EXPECT_FALSE(Tem(Linha, "\r\n\r\npw\r\n")) << Linha;
  }
}

// Replies.

TEST_F(ProvedorIPM, RespostasJsonEMensagens) {
  // The rows show how codes are treated: JSON codes are padded to five digits, 37 to 00037, and 1
  // becomes an alert. In XML the text after " - " becomes the description when the code carries
  // it, and a plain 3 stays as it is.
  const struct {
    const char* Nome;
    std::string Corpo;
    bool Sucesso;
    std::vector<std::pair<std::string, std::string>> Erros, Alertas;
  } Casos[] = {
      {"json alerta", R"({"retorno":{"code":"1","msg":"Processando"}})", true, {},
       {{"00001", "Processando"}}},
      {"json erro", R"({"retorno":{"code":"37","msg":"R&D <x>"}})", false,
       {{"00037", "R&D <x>"}}, {}},
      {"json sem retorno", R"({"outro":{"code":"37","msg":"x"}})", false,
       {{"X201", "WebService retornou um XML vazio."}}, {}},
      {"codigo com texto",
       "<retorno><mensagem><codigo>00012 - Campo inválido</codigo></mensagem></retorno>", false,
       {{"00012", "Campo inválido"}}, {}},
      {"mensagem e codigo",
       "<retorno><mensagem><codigo>3</codigo><Mensagem>Falhou</Mensagem></mensagem></retorno>",
       false, {{"3", "Falhou"}}, {}},
  };
  // All the replies are registered before the first emission and handed out in that order, so row
  // and reply match only while both loops follow the table.
  for (const auto& Caso : Casos) Resposta("GerarNFSe", Caso.Corpo);
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TNFSeEmiteResponse& R = Emite();
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    // The counts are fatal checks because the loops below index the response's lists by the size
    // of the expected ones.
    ASSERT_EQ(R.Erros.Count(), Caso.Erros.size()) << Erros(R);
    for (size_t I = 0; I < Caso.Erros.size(); ++I) {
      EXPECT_EQ(R.Erros.PegaItem(I).Codigo, Caso.Erros[I].first);
      EXPECT_EQ(R.Erros.PegaItem(I).Descricao, Caso.Erros[I].second);
    }
    ASSERT_EQ(R.Alertas.Count(), Caso.Alertas.size());
    for (size_t I = 0; I < Caso.Alertas.size(); ++I) {
      EXPECT_EQ(R.Alertas.PegaItem(I).Codigo, Caso.Alertas[I].first);
      EXPECT_EQ(R.Alertas.PegaItem(I).Descricao, Caso.Alertas[I].second);
    }
  }
}

TEST_F(ProvedorIPM, RespostasComNotas) {
  // The emission reply's note found by its RPS number.
  Resposta("GerarNFSe",
           "<retorno><nfse><rps><nro_recibo_provisorio>123</nro_recibo_provisorio></rps><nf>"
           "<numero_nfse>77</numero_nfse><link_nfse>https://l.br/?a=1&amp;b=2</link_nfse></nf>"
           "</nfse></retorno>");
  // The reply names RPS 123, the number of the sample note, and that is how the note in the list
  // is found and given its returned XML.
  TNFSeEmiteResponse& R = Emite();
  EXPECT_TRUE(R.Sucesso) << Erros(R);
  ASSERT_EQ(R.Resumos.Count(), 1u);
  EXPECT_EQ(R.Resumos.PegaItem(0).NumeroNota, "77");
  // The address is unescaped once, so &amp; becomes a plain ampersand.
  EXPECT_EQ(R.Resumos.PegaItem(0).Link, "https://l.br/?a=1&b=2");
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  EXPECT_TRUE(Tem(C->NotasFiscais().PegaItem(0).XmlNFSe(), "<numero_nfse>77</numero_nfse>"));

  // A cancellation reply with two notes: one by RPS number, one by NFS-e number.
  Resposta("CancelarNFSe",
           "<retorno><nfse><rps><nro_recibo_provisorio>124</nro_recibo_provisorio></rps><nf>"
           "<numero_nfse>78</numero_nfse></nf></nfse><nfse><nf><numero_nfse>88</numero_nfse>"
           "<data_nfse>02/05/2024</data_nfse><hora_nfse>10:11:12</hora_nfse></nf></nfse>"
           "</retorno>");
  C->NotasFiscais().Clear();
  // Both references are used again after the second note is added and after the cancellation, so
  // the list must keep each note in place in memory even if its order changes.
  TNotaFiscal& Primeira = C->NotasFiscais().AdicionaNota();
  PreencheNotaIPM(Primeira.NFSe);
  // The first note keeps RPS 123, which the reply does not mention, so it can be found only by its
  // number 88. The second one is found by RPS 124 and receives note 78.
  Primeira.NFSe.Numero = "88";
  TNotaFiscal& Segunda = C->NotasFiscais().AdicionaNota();
  PreencheNotaIPM(Segunda.NFSe);
  Segunda.NFSe.IdentificacaoRps.Numero = "124";
  TNFSeCancelaNFSeResponse& Duas = Cancela("88", "1", "m");
  EXPECT_TRUE(Duas.Sucesso) << Erros(Duas);
  ASSERT_EQ(Duas.Resumos.Count(), 2u);
  // Date and time come in separate fields and are joined. The date is day first, so 02/05/2024 is
  // 2 May.
  EXPECT_EQ(Duas.Resumos.PegaItem(1).Data, EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 12, 0));
  ASSERT_EQ(C->NotasFiscais().Count(), 2u);
  // The list keeps its two notes (a search may reorder it).
  EXPECT_TRUE(Tem(Primeira.XmlNFSe(), "<numero_nfse>88</numero_nfse>")) << Primeira.XmlNFSe();
  EXPECT_TRUE(Tem(Segunda.XmlNFSe(), "<numero_nfse>78</numero_nfse>")) << Segunda.XmlNFSe();

  // A cancellation reply with documentos and no nfse in it.
  Municipio("IPM", "1.00");
  Resposta("CancelarNFSe", "<retorno><nfse><y/></nfse><documentos/></retorno>");
  TNFSeCancelaNFSeResponse& Canc2 = Cancela("42", "1", "m");
  // The nfse element is present but documentos has none inside, and the result is X203 instead of
  // a success without notes.
  ASSERT_EQ(Canc2.Erros.Count(), 1u) << Erros(Canc2);
  EXPECT_EQ(Canc2.Erros.PegaItem(0).Codigo, "X203");
  EXPECT_FALSE(Canc2.Sucesso);

  // The query by RPS without data_nfse takes data_hora_conversao.
  Resposta("ConsultarNFSeRps",
           "<retorno><rps><numero_nfe>5</numero_nfe><data_hora_conversao>03/05/2024 08:09:10"
           "</data_hora_conversao><situacao>Ativa</situacao><codigo_autenticidade>K1"
           "</codigo_autenticidade></rps></retorno>");
  TNFSeConsultaNFSeporRpsResponse& Q = ConsultaPorRps("1", "1");
  EXPECT_TRUE(Q.Sucesso) << Erros(Q);
  EXPECT_EQ(Q.NumeroNota, "5");
  // The single field holds date and time together, again day first: 3 May 2024 at 08:09:10.
  EXPECT_EQ(Q.Data, EncodeDate(2024, 5, 3) + EncodeTime(8, 9, 10, 0));
  EXPECT_EQ(Q.DescSituacao, "Ativa");
  EXPECT_EQ(Q.CodigoVerificacao, "K1");

  // The batch query reads ABRASF-style messages too.
  Resposta("ConsultarLote", "<retorno><ListaMensagemRetorno><MensagemRetorno><Codigo>E4"
                            "</Codigo><Mensagem>Lote inexistente</Mensagem></MensagemRetorno>"
                            "</ListaMensagemRetorno></retorno>");
  TNFSeConsultaLoteRpsResponse& L = ConsultaLote("P1");
  EXPECT_FALSE(L.Sucesso);
  ASSERT_EQ(L.Erros.Count(), 1u);
  EXPECT_EQ(L.Erros.PegaItem(0).Codigo, "E4");
  EXPECT_EQ(L.Erros.PegaItem(0).Descricao, "Lote inexistente");
}

// The address is replaced by a plain http one after the city is selected. The operation has to
// fail and the server's count has to stay at zero, which shows that the refusal comes before
// sending.
TEST_F(ProvedorIPM, EnderecoSemHttpsRecusado) {
  for (const char* Versao : {"1.00", "1.01"}) {
    SCOPED_TRACE(Versao);
    Municipio("IPM", Versao);
    *Provedor().PegaConfigWebServices().Producao.Endereco(TOperacaoNFSe::opCancelarNFSe) =
        "http://127.0.0.1:" + std::to_string(Falso->Porta()) + Caminho("CancelarNFSe");
    EXPECT_FALSE(Cancela("42", "1", "m").Sucesso);
    EXPECT_EQ(Recebidas().size(), 0u);
  }
}

// Version 2.04.

using O = TOperacaoNFSe;

// Fixture for the SOAP version. It inherits the helpers and the credentials, and adds replies in
// envelopes and emissions in the three sending modes.
class ProvedorIPM204 : public ProvedorIPM {
protected:
  void SetUp() override {
    ProvedorIPM::SetUp();
    Municipio("IPM", "2.04");
    // The schema files are the installation's; the messages are checked
    // against the project's copy with the other ABRASF providers.
    Provedor().PegaConfigSchemas().Validar = false;
  }
  // An answer of the operation: Corpo as markup inside "return".
  static std::string Envelope(const std::string& Op, const std::string& Corpo) {
    // The answer element is the operation name plus "Response", and the content goes in as markup,
    // not as escaped text. Op is the root of the request, for example GerarNfseEnvio gives
    // GerarNfseEnvioResponse.
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + Op +
           "Response><return>" + Corpo + "</return></" + Op + "Response></s:Body></s:Envelope>";
  }
  void Responde204(const char* Servico, const std::string& Op, const std::string& Corpo) {
    Resposta(Servico, Envelope(Op, Corpo));
  }
  // Unlike Emite, this neither clears the list nor adds a note, so the test has to call NovaNota
  // first. The number 15 is the batch number checked later in NumeroLote.
  TNFSeEmiteResponse& Emite204(TModoEnvioNFSe Modo) {
    C->Emite("15", Modo, false);
    return C->WebService().Emite;
  }
  // Type 1 is the query by range. Both ends are passed as given, even when they are equal.
  TNFSeConsultaNFSeResponse& Faixa(const std::string& Inicial, const std::string& Final) {
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    R.InfConsultaNFSe().tpConsulta = 1;
    R.InfConsultaNFSe().NumeroIniNFSe = Inicial;
    R.InfConsultaNFSe().NumeroFinNFSe = Final;
    R.InfConsultaNFSe().Pagina = 1;
    Provedor().ConsultaNFSe();
    return R;
  }
};

// A returned note of number Numero, inside "item" with ComItem; its
// declaration names the RPS only with NumeroRps.
std::string CompNfse204(const std::string& Numero, const std::string& NumeroRps,
                        bool ComItem = false) {
  // An empty NumeroRps leaves out the whole Rps element, which gives a note that cannot be tied to
  // one in the list by its RPS.
  const std::string Rps =
      NumeroRps.empty() ? std::string()
                        : "<Rps><IdentificacaoRps><Numero>" + NumeroRps +
                              "</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps></Rps>";
  // The verification code is derived from the number, so 77 gives CV77 and a test can check both
  // from one argument. The description carries a line break escaped twice, to test how it is read.
  const std::string Nfse =
      "<Nfse versao=\"2.04\"><InfNfse><Numero>" + Numero + "</Numero><CodigoVerificacao>CV" +
      Numero + "</CodigoVerificacao><DataEmissao>2024-03-15T10:21:00</DataEmissao>"
      "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico>" + Rps +
      "<Servico><Discriminacao>Linha 1&amp;#13;Linha 2</Discriminacao></Servico>"
      "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse></Nfse>";
  return "<CompNfse>" + (ComItem ? "<item>" + Nfse + "</item>" : Nfse) + "</CompNfse>";
}

// Each message re-rooted into "net:" + its root, the action the service
// namespace and "#" + the root, the answer under "return".
TEST_F(ProvedorIPM204, Envelopes) {
  ConfereEnvelopes(
      "IPM", "2.04", "return",
      {{O::opRecepcionar, "EnviarLoteRpsEnvio", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "GerarNfseEnvio", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfseRpsEnvio", "ConsultarNFSePorRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixaEnvio", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestadoEnvio",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opCancelarNFSe, "CancelarNfseEnvio", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfseEnvio", "SubstituirNfseResposta"}});
  // These operations do not exist in 2.04. Asking for the service has to throw, so reaching the
  // line after the call is itself the failure.
  for (const O Servico :
       {O::opConsultarSituacao, O::opConsultarNFSe, O::opConsultarNFSeServicoTomado}) {
    try {
      ServicoWeb(Servico);
      ADD_FAILURE() << "sem erro";
    } catch (const std::exception& E) {
      EXPECT_STREQ(E.what(), "Serviço não implementado para este provedor.");
    }
  }
  // The published capabilities have to agree with the operations above: services taken are
  // refused, services provided are offered.
  EXPECT_FALSE(Provedor().PegaConfigGeral().ServicosDisponibilizados.ConsultarServicoTomado);
  EXPECT_TRUE(Provedor().PegaConfigGeral().ServicosDisponibilizados.ConsultarServicoPrestado);
}

// The unit emission: the message declaring the ABRASF namespace sent as
// the content of its root inside "net:GerarNfseEnvio", the saved request as
// written, the Basic authorisation of the user and password blanked from
// every saved copy and log line; the returned note read through "item".
TEST_F(ProvedorIPM204, EmissaoUnitaria) {
  // The reply below names RPS 123 so that it matches this note.
  NovaNota();
  Responde204("GerarNFSe", "GerarNfseEnvio",
              "<GerarNfseResposta><ListaNfse>" + CompNfse204("77", "123", true) +
                  "</ListaNfse></GerarNfseResposta>");
  TNFSeEmiteResponse& R = Emite204(TModoEnvioNFSe::envGerarNFSe);
  ASSERT_TRUE(R.Sucesso) << Erros(R);
  const std::string Raiz = "<GerarNfseEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\">";
  ASSERT_EQ(R.XmlEnvio.rfind(Raiz, 0), 0u) << R.XmlEnvio;
  // The 17 is the length of the closing tag </GerarNfseEnvio>, so what remains is the content
  // between the two root tags.
  const std::string Conteudo =
      R.XmlEnvio.substr(Raiz.size(), R.XmlEnvio.size() - Raiz.size() - 17);
  ASSERT_TRUE(R.XmlEnvio.ends_with("</GerarNfseEnvio>"));
  const TRequisicaoRecebida Pedido = Recebidas().back();
  // The content is sent unchanged but its root is replaced by the net: one, which no longer
  // declares the ABRASF namespace.
  EXPECT_TRUE(Tem(Pedido.Corpo, "<soapenv:Body><net:GerarNfseEnvio>" + Conteudo +
                                    "</net:GerarNfseEnvio></soapenv:Body>"))
      << Pedido.Corpo;
  EXPECT_TRUE(Tem(Pedido.Corpo, "xmlns:net=\"http://namespace.teste/\"")) << Pedido.Corpo;
  EXPECT_EQ(Pedido.SoapAction, "http://namespace.teste/#GerarNfseEnvio");
  const std::string Basic = Shell("printf 'user:pw' | base64");
  EXPECT_EQ(Pedido.Cabecalho("Authorization"), "Basic " + Basic);
  EXPECT_TRUE(Provedor().PegaConfigGeral().UseCertificateHTTP);

  EXPECT_EQ(R.NumeroNota, "77");
  EXPECT_EQ(R.CodigoVerificacao, "CV77");
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  const TNotaFiscal& Nota = C->NotasFiscais().PegaItem(0);
  EXPECT_EQ(Nota.NFSe.Numero, "77");
  EXPECT_EQ(Nota.NFSe.CodigoVerificacao, "CV77");
  // The stored XML keeps the item element, although the reader looks through it to find the note.
  EXPECT_TRUE(Tem(Nota.XmlNFSe(), "<CompNfse><item><Nfse")) << Nota.XmlNFSe();
  // "&amp;#13;" of the answer read as a line break.
  EXPECT_FALSE(Tem(Nota.NFSe.Servico.Discriminacao, "#13")) << Nota.NFSe.Servico.Discriminacao;
  EXPECT_TRUE(Tem(Nota.NFSe.Servico.Discriminacao, "Linha 1")) << Nota.NFSe.Servico.Discriminacao;
  EXPECT_NE(Nota.NFSe.Servico.Discriminacao.find('\n'), std::string::npos);

  bool Copia = false;
  for (const std::string& Texto : Gravados()) {
    if (Tem(Texto.substr(0, Texto.find('\n')), "-soap")) Copia = true;
    EXPECT_FALSE(Tem(Texto, Basic)) << Texto;
  }
  EXPECT_TRUE(Copia);
  for (const std::string& Linha : Log) EXPECT_FALSE(Tem(Linha, Basic)) << Linha;

  // Both credentials required, nothing sent without either.
  const size_t Enviados = Recebidas().size();
  // Goes through the two credential fields by member pointer, emptying one at a time and putting
  // it back, so each failure is due to a single missing value.
  for (std::string TEmitenteConfNFSe::*Campo : {&TEmitenteConfNFSe::WSUser,
                                                 &TEmitenteConfNFSe::WSSenha}) {
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    const std::string Antes = E.*Campo;
    E.*Campo = "";
    // The list is rebuilt because the successful emission above already changed its note.
    C->NotasFiscais().Clear();
    NovaNota();
    EXPECT_FALSE(Emite204(TModoEnvioNFSe::envGerarNFSe).Sucesso);
    E.*Campo = Antes;
  }
  EXPECT_EQ(Recebidas().size(), Enviados);
}

// A GerarNfse answer holding the note directly under its root: the note
// issued, read with its number and verification code.
TEST_F(ProvedorIPM204, GerarNfseComANotaNaRaiz) {
  NovaNota();
  Responde204("GerarNFSe", "GerarNfseEnvio",
              "<GerarNfseResposta>" + CompNfse204("78", "123", true) + "</GerarNfseResposta>");
  TNFSeEmiteResponse& R = Emite204(TModoEnvioNFSe::envGerarNFSe);
  ASSERT_TRUE(R.Sucesso) << Erros(R);
  // The number and code have to be found without a ListaNfse around the note, unlike in the
  // previous test.
  EXPECT_EQ(R.NumeroNota, "78");
  EXPECT_EQ(R.CodigoVerificacao, "CV78");
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "78");
}

// The writer settings: the taker "TomadorServico", the rate with two
// places, no country code, no Id attribute; the batch's provider inside
// "Prestador" and no version attribute.
TEST_F(ProvedorIPM204, RpsELote) {
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Servico.Valores.Aliquota = 5;
  // A country code is set on purpose: its absence from the XML then comes from the writer's
  // settings and not from an empty field.
  Nota.NFSe.Tomador.Endereco.CodigoPais = 63;
  Nota.NFSe.InformacoesComplementares = "Obra 12";
  const std::string Xml = Rps(Nota.NFSe);
  const TArvoreXml Doc = TArvoreXml::Le(Xml);
  ASSERT_TRUE(Doc.Raiz().LocalizaLocal("TomadorServico")) << Xml;
  // The search has to compare whole names, since TomadorServico is present and begins with the
  // same word.
  EXPECT_FALSE(Doc.Raiz().LocalizaLocal("Tomador")) << Xml;
  EXPECT_EQ(Doc.Raiz().LocalizaLocal("Aliquota").Texto(), "5.00");
  EXPECT_FALSE(Tem(Xml, "CodigoPais")) << Xml;
  EXPECT_FALSE(Tem(Xml, " Id=")) << Xml;
  EXPECT_EQ(Doc.Raiz().LocalizaLocal("InformacoesComplementares").Texto(), "Obra 12");
  EXPECT_EQ(Provedor().PegaConfigGeral().QuebradeLinha, "\r\n");

  Responde204("Recepcionar", "EnviarLoteRpsEnvio",
              "<EnviarLoteRpsResposta><Protocolo>P-1</Protocolo></EnviarLoteRpsResposta>");
  TNFSeEmiteResponse& R = Emite204(TModoEnvioNFSe::envLoteAssincrono);
  EXPECT_TRUE(R.Sucesso) << Erros(R);
  EXPECT_EQ(R.Protocolo, "P-1");
  // LoteRps and Prestador are matched with their closing brackets, so an attribute on either would
  // make the check fail.
  EXPECT_TRUE(Tem(R.XmlEnvio, "<LoteRps><NumeroLote>15</NumeroLote><Prestador><CpfCnpj>"))
      << R.XmlEnvio;
  EXPECT_TRUE(Tem(Recebidas().back().Corpo, "<net:EnviarLoteRpsEnvio><LoteRps><NumeroLote>"));
}

// A range of one number still carries its final number.
TEST_F(ProvedorIPM204, FaixaComNumeroFinal) {
  Responde204("ConsultarNFSePorFaixa", "ConsultarNfseFaixaEnvio",
              "<ConsultarNfseFaixaResposta/>");
  TNFSeConsultaNFSeResponse& R = Faixa("10", "10");
  // The final number is sent even though it equals the initial one.
  EXPECT_TRUE(Tem(R.XmlEnvio, "<NumeroNfseInicial>10</NumeroNfseInicial>"
                              "<NumeroNfseFinal>10</NumeroNfseFinal>"))
      << R.XmlEnvio;
  EXPECT_EQ(Recebidas().back().SoapAction, "http://namespace.teste/#ConsultarNfseFaixaEnvio");
}

// The emission replies: messages of the JSON and "<retorno><msg>" forms,
// the list required in the synchronous modes, a note without its RPS
// updating only the response, a note without its declaration ending the
// reading unsuccessful.
TEST_F(ProvedorIPM204, RespostasDaEmissao) {
  const struct {
    const char* Nome;
    std::string Corpo;  // inside "return"; an answer of its own when it is JSON
    bool Sucesso;
    std::vector<std::pair<std::string, std::string>> Erros;
    std::string NumeroNota;
    // The default lets most rows leave the field out. It is true only where the returned note can
    // be tied to the one in the list by its RPS.
    bool NotaCarregada = false;
  } Casos[] = {
      {"retorno msg", "<retorno><msg>Campo inválido</msg><code>00012</code></retorno>", false,
       {{"00012", "Campo inválido"}, {"X202", "Lista de NFSe não encontrada! (ListaNfse)"}}},
      {"json", R"({"retorno":{"code":"37","msg":"R&D <x>"}})", false,
       {{"00037", "R&D <x>"}, {"X202", "Lista de NFSe não encontrada! (ListaNfse)"}}},
      {"json sem retorno", R"({"outro":{"code":"37","msg":"x"}})", false,
       {{"X201", "WebService retornou um XML vazio."}}},
      {"sem lista", "<EnviarLoteRpsSincronoResposta><Protocolo>1</Protocolo></EnviarLoteRpsSincronoResposta>", false,
       {{"X202", "Lista de NFSe não encontrada! (ListaNfse)"}}},
      {"lista vazia", "<EnviarLoteRpsSincronoResposta><ListaNfse/></EnviarLoteRpsSincronoResposta>", false,
       {{"X203", "Não foi retornado nenhuma NFSe."}}},
      {"sem rps", "<EnviarLoteRpsSincronoResposta><ListaNfse>" + CompNfse204("91", "") +
                      "</ListaNfse></EnviarLoteRpsSincronoResposta>",
       true, {}, "91"},
      {"sem item", "<EnviarLoteRpsSincronoResposta><ListaNfse>" + CompNfse204("92", "123") +
                       "</ListaNfse></EnviarLoteRpsSincronoResposta>",
       true, {}, "92", true},
      {"sem declaracao",
       "<EnviarLoteRpsSincronoResposta><ListaNfse><CompNfse><item><Nfse><InfNfse><Numero>93</Numero>"
       "</InfNfse></Nfse></item></CompNfse></ListaNfse></EnviarLoteRpsSincronoResposta>",
       false, {}},
  };
  // Replies are queued in table order for the loop below. A body starting with a brace is sent as
  // it is, without an envelope, and the others are wrapped.
  for (const auto& Caso : Casos)
    Resposta("RecepcionarSincrono", Caso.Corpo.starts_with("{")
                                        ? Caso.Corpo
                                        : Envelope("EnviarLoteRpsSincronoEnvio", Caso.Corpo));
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // Each row begins with one unsent note, so a number left by an earlier row cannot satisfy the
    // check on the loaded note.
    C->NotasFiscais().Clear();
    NovaNota();
    TNFSeEmiteResponse& R = Emite204(TModoEnvioNFSe::envLoteSincrono);
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    // A message does not replace the check on the list: when the reply has messages and no
    // ListaNfse, both the message and X202 are expected. The row without a declaration fails with
    // no error at all.
    ASSERT_EQ(R.Erros.Count(), Caso.Erros.size()) << Erros(R);
    for (size_t I = 0; I < Caso.Erros.size(); ++I) {
      EXPECT_EQ(R.Erros.PegaItem(I).Codigo, Caso.Erros[I].first);
      EXPECT_EQ(R.Erros.PegaItem(I).Descricao, Caso.Erros[I].second);
    }
    EXPECT_EQ(R.NumeroNota, Caso.NumeroNota);
    ASSERT_EQ(C->NotasFiscais().Count(), 1u);
    // Note 91 comes without an RPS, so the response has its number while the note in the list
    // stays without one. Note 92 names RPS 123 and fills both.
    EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, Caso.NotaCarregada ? Caso.NumeroNota : "");
  }
}

// The query replies: the batch's notes through "item" with the situation
// "4"; the range reply empties the notes first and loads them by number.
TEST_F(ProvedorIPM204, RespostasDasConsultas) {
  NovaNota();
  Responde204("ConsultarLote", "ConsultarLoteRpsEnvio",
              "<ConsultarLoteRpsResposta><Situacao>4</Situacao><ListaNfse>" +
                  CompNfse204("55", "123", true) + "</ListaNfse></ConsultarLoteRpsResposta>");
  TNFSeConsultaLoteRpsResponse& L = ConsultaLote("P-1");
  EXPECT_TRUE(L.Sucesso) << Erros(L);
  EXPECT_EQ(L.Situacao, "4");
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "55");

  Responde204("ConsultarNFSePorFaixa", "ConsultarNfseFaixaEnvio",
              "<ConsultarNfseFaixaResposta><ListaMensagemRetorno><MensagemRetorno><Codigo>E1"
              "</Codigo><Mensagem>Nenhuma nota</Mensagem></MensagemRetorno></ListaMensagemRetorno>"
              "</ConsultarNfseFaixaResposta>");
  Responde204("ConsultarNFSePorFaixa", "ConsultarNfseFaixaEnvio",
              "<ConsultarNfseFaixaResposta><ListaNfse>" + CompNfse204("10", "", true) +
                  CompNfse204("11", "7") + "<CompNfse><Nfse/></CompNfse>" +
                  CompNfse204("12", "8") + "</ListaNfse></ConsultarNfseFaixaResposta>");
  // Takes the first of the two replies registered for the range. Its checks have to come before
  // the second call, because Vazia and F refer to the same response.
  TNFSeConsultaNFSeResponse& Vazia = Faixa("10", "12");
  EXPECT_FALSE(Vazia.Sucesso);
  ASSERT_EQ(Vazia.Erros.Count(), 2u) << Erros(Vazia);
  EXPECT_EQ(Vazia.Erros.PegaItem(0).Codigo, "E1");
  EXPECT_EQ(Vazia.Erros.PegaItem(1).Codigo, "X202");
  // The note loaded by the batch query is gone, so the list is emptied even when the reply brings
  // no notes.
  EXPECT_EQ(C->NotasFiscais().Count(), 0u);

  TNFSeConsultaNFSeResponse& F = Faixa("10", "12");
  EXPECT_TRUE(F.Sucesso) << Erros(F);
  // The reply has four entries: 10, 11, an empty Nfse and 12. Reading stops at the empty one, so
  // 12 is not loaded, yet the notes already read are kept and the query still succeeds.
  ASSERT_EQ(C->NotasFiscais().Count(), 2u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "10");
  EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.Numero, "11");
  EXPECT_EQ(F.Resumos.Count(), 2u);
}

TEST_F(ProvedorIPM204, EnderecoSemHttpsRecusado) {
  *Provedor().PegaConfigWebServices().Producao.Endereco(O::opGerarNFSe) =
      "http://127.0.0.1:" + std::to_string(Falso->Porta()) + Caminho("GerarNFSe");
  NovaNota();
  TNFSeEmiteResponse& R = Emite204(TModoEnvioNFSe::envGerarNFSe);
  EXPECT_FALSE(R.Sucesso);
  // Fatal, because the next line reads the first error.
  ASSERT_GE(R.Erros.Count(), 1u);
  EXPECT_TRUE(Tem(R.Erros.PegaItem(0).Descricao, "HTTPS")) << Erros(R);
  EXPECT_EQ(Recebidas().size(), 0u);
}

TEST(RegistroIPM, PerfisPassamNaConferencia) {
  // The registry is declared before the component that receives its address, so it is also
  // destroyed after it.
  TRegistroProvedores Registro;
  RegistraIPM(Registro);
  TVEZuNFSeX C(&Registro);
  // The check returns a list of problems. Comparing it with an empty list makes a failure print
  // each of them.
  EXPECT_EQ(ConfereRegistroProvedores(Registro, C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
  EXPECT_NE(Registro.Busca(TnfseProvedor::proIPM, TVersaoNFSe::ve100), nullptr);
  EXPECT_NE(Registro.Busca(TnfseProvedor::proIPM, TVersaoNFSe::ve101), nullptr);
  EXPECT_NE(Registro.Busca(TnfseProvedor::proIPM, TVersaoNFSe::ve204), nullptr);
  // Version 2.03 has no profile and the search gives null, so it does not fall back to a
  // neighbouring version.
  EXPECT_EQ(Registro.Busca(TnfseProvedor::proIPM, TVersaoNFSe::ve203), nullptr);
}

}  // namespace TesteIPM
}  // namespace
