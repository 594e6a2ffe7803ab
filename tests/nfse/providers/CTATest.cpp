/*
 * Runs the CTA provider against a fake HTTP service and checks the XML it writes, the security
 * keys it computes, the form it posts and the replies it reads. The fixture fixes the clock and
 * sets the two issuer values that enter the key, which makes each key reproducible; the tests
 * recompute it with command-line tools, independently of the provider. Replies are queued first,
 * then an issue or a cancellation runs, and the results are read from response objects that the
 * next call overwrites. The sent text is taken from EnvelopeEnvio, since the fake service does not
 * keep form bodies.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/CTA/CTA.h"
#include "platform/base/DataHora.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"
#include "tests/nfse/providers/comum/ProvedorTeste.h"
#include "tests/nfse/providers/comum/TextosTeste.h"

using namespace NFSe;

namespace {
namespace TesteCTA {

// Goes into the hashed text between the CNPJ and the moment. The shell commands below spell it out
// literally, so changing it means changing them too.
constexpr const char* ChaveAcesso = "K";

std::string LeFixture(const std::string& Nome) { return LeFixtureNFSe(Nome); }

// What a shell pipeline prints.
std::string Shell(const std::string& Comando) {
  // Trailing line breaks are removed because the tools add one that is not part of the key. If the
  // pipe cannot be opened the result is empty, and the exit status is not looked at, so a missing
  // tool shows up as a failed comparison.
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

// The file part of a single-file form as sent (the fake service reads a
// form into its parts and keeps no body).
std::string Arquivo(const std::string& Corpo) {
  // The first blank line ends the part's headers and the last line break followed by two hyphens
  // starts the closing boundary. With a one-character header and the content AB, Inicio is 1 and
  // Fim is 7, so 2 characters are taken from position 5. Both marks must be present, and the form
  // must have one part.
  const size_t Inicio = Corpo.find("\r\n\r\n");
  const size_t Fim = Corpo.rfind("\r\n--");
  return Corpo.substr(Inicio + 4, Fim - Inicio - 4);
}

// Returns the text between the first opening and the first closing tag of that exact name, without
// attributes. For element A holding xy, Inicio is 0 and Fim is 5, giving 2 characters from
// position 3. An absent element, an empty one and a self-closed one all give an empty string, so
// tests that must tell them apart search the XML directly.
std::string Entre(const std::string& Texto, const std::string& Elemento) {
  const size_t Inicio = Texto.find("<" + Elemento + ">");
  const size_t Fim = Texto.find("</" + Elemento + ">");
  if (Inicio == std::string::npos || Fim == std::string::npos) return {};
  return Texto.substr(Inicio + Elemento.size() + 2, Fim - Inicio - Elemento.size() - 2);
}

// Appends its item without clearing the note, so it expects a fresh one: a second call on the same
// note would leave two items.
void PreencheNotaCTA(TNFSe& N) {
  N.IdentificacaoRps.Numero = "7";
  N.Competencia = EncodeDate(2024, 5, 2) + EncodeTime(10, 0, 0, 0);
  N.TipoTributacaoRPS = TTipoTributacaoRPS::ttTribnoMun;
  N.OptanteSimplesNacional = TnfseSimNao::snNao;
  N.IncentivadorCultural = TnfseSimNao::snNao;
  N.OutrasInformacoes = "Obs";
  N.Prestador.IdentificacaoPrestador.InscricaoEstadual = "9012";
  TItemServicoCollectionItem& Item = N.Servico.ItemServico.AdicionaItem();
  Item.Quantidade = 2;
  Item.Descricao = "Consultoria";
  Item.ValorUnitario = 10;
  TValores& V = N.Servico.Valores;
  // Differs on purpose from the items, whose sum is 2 x 10 = 20: a writer that took the total from
  // here would be caught. The tax values agree with the items, 5% of 20 being 1.
  V.ValorServicos = 999;
  V.BaseCalculo = 20;
  V.Aliquota = 5;
  V.ValorIss = 1;
  V.IssRetido = TnfseSituacaoTributaria::stNormal;
  N.Servico.ItemListaServico = "01.05";
  N.Servico.CodigoCnae = "6201-5/01";
  N.Servico.CodigoTributacaoMunicipio = "0105";
  TDadosTomador& T = N.Tomador;
  T.IdentificacaoTomador.Tipo = TTipoPessoa::tpPJdoMunicipio;
  T.IdentificacaoTomador.CpfCnpj = "98765432000198";
  T.IdentificacaoTomador.InscricaoMunicipal = "555";
  T.IdentificacaoTomador.InscricaoEstadual = "777";
  T.RazaoSocial = "Cliente Ltda";
  T.Endereco.TipoLogradouro = "Rua";
  T.Endereco.Endereco = "Sete";
  T.Endereco.Numero = "7";
  T.Endereco.Complemento = "Sala 1";
  T.Endereco.Bairro = "Batel";
  T.Endereco.CodigoMunicipio = "4106902";
  T.Endereco.UF = "PR";
  T.Endereco.CodigoPais = 1058;
  T.Endereco.CEP = "80420-000";
  T.Contato.Telefone = "(41) 3333-4444";
  T.Contato.Email = "a@b.br";
}

class ProvedorCTA : public TBancadaABRASF {
protected:
  // The CNPJ keeps its punctuation because it enters both the key and the Cnpj element exactly as
  // configured. Municipio gets no environment argument here, and the tests then expect Producao 2
  // and use the production addresses.
  void SetUp() override {
    TBancadaABRASF::SetUp();
    RelogioNFSe() = [] { return EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 12, 0); };
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.CNPJ = "12.345.678/0001-95";
    E.WSChaveAcesso = ChaveAcesso;
    C->Configuracoes().Geral().Salvar = true;
    Municipio("CTA", "2.00");
  }
  std::string Caminho(const char* Servico) const {
    return "/" + std::to_string(C->Configuracoes().Geral().CodigoMunicipio()) + "/" + Servico;
  }
  // The body goes out as given, with no envelope around it, which also allows a reply that is not
  // XML at all.
  void Resposta(const char* Servico, const std::string& Corpo) {
    TRespostaFalsa R;
    R.Corpo = Corpo;
    R.MimeType = "text/xml";
    Falso->Responde("POST", Caminho(Servico), "", R);
  }
  // Clears earlier notes so that a batch has a single one. Batch number 45 and this note are what
  // the fixture lote45.xml was written for.
  void Emite() {
    C->NotasFiscais().Clear();
    PreencheNotaCTA(C->NotasFiscais().AdicionaNota().NFSe);
    C->Emite("45", TModoEnvioNFSe::envAutomatico, false);
  }
  // The reference is to the component's shared response, so the next call changes what an earlier
  // result shows; copy what has to survive.
  TNFSeCancelaNFSeResponse& Cancela(const std::string& Numero, const std::string& Motivo) {
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.InfCancelamento().NumeroNFSe = Numero;
    R.InfCancelamento().MotivoCancelamento = Motivo;
    Provedor().CancelaNFSe();
    return R;
  }
  std::vector<std::string> Gravados() const {
    return TextosGravados(FPasta);
  }
};

TEST_F(ProvedorCTA, EscritorDasLinhasETomador) {
  // Collects the content of Servico1 to Servico5, so index 1 is the second line.
  const auto Linhas = [](const std::string& Xml) {
    std::vector<std::string> R;
    for (int I = 1; I <= 5; ++I) R.push_back(Entre(Xml, "Servico" + std::to_string(I)));
    return R;
  };
  TNFSe N;
  PreencheNotaCTA(N);
  N.Servico.ItemServico.PegaItem(0).Quantidade = 2;
  TItemServicoCollectionItem& Segundo = N.Servico.ItemServico.AdicionaItem();
  Segundo.Quantidade = 1;
  Segundo.Descricao = "Outro";
  Segundo.ValorUnitario = 5;
  std::string Xml = Rps(N);
  std::vector<std::string> L = Linhas(Xml);
  EXPECT_EQ(L[1], "<QuantidadeDoItem>1</QuantidadeDoItem><DescritivoDoItem>Outro</DescritivoDoItem>"
                  "<ValorUnitarioDoItem>5.00</ValorUnitarioDoItem><ValorTotalDoItem>5.00"
                  "</ValorTotalDoItem>");
  // The layout has five fixed lines. Those without an item are still written, with zeros and an
  // empty description, and not left out.
  EXPECT_EQ(L[4], "<QuantidadeDoItem>0</QuantidadeDoItem><DescritivoDoItem/><ValorUnitarioDoItem>"
                  "0.00</ValorUnitarioDoItem><ValorTotalDoItem>0.00</ValorTotalDoItem>");
  // Sum of the lines, 2 x 10 + 1 x 5 = 25, and not the 999 in ValorServicos. The INSS base stays
  // at the note's BaseCalculo of 20 when the second item raises the total.
  EXPECT_EQ(Entre(Xml, "ValorTotalDosServicos"), "25.00");
  EXPECT_EQ(Entre(Xml, "BaseCalculoINSS"), "20.00");

  // Seven items: five lines, their total and one alert.
  for (int I = 0; I < 5; ++I) {
    // These are items three to seven, each worth 1. Three of them fit, so the total is 20 + 5 + 1
    // + 1 + 1 = 28; counting all seven would give 30. The total therefore agrees with the lines
    // written, and the alert is the sign that items were dropped.
    TItemServicoCollectionItem& Item = N.Servico.ItemServico.AdicionaItem();
    Item.Quantidade = 1;
    Item.ValorUnitario = 1;
  }
  std::string Alertas;
  Provedor().GeraXmlRps(N, Xml, Alertas);
  EXPECT_EQ(Xml.find("<Servico6>"), std::string::npos);
  EXPECT_EQ(Entre(Xml, "ValorTotalDosServicos"), "28.00");
  EXPECT_NE(Alertas.find("Número de ocorrências maior que o máximo permitido - Máximo 5"),
            std::string::npos)
      << Alertas;

  const struct {
    TTipoPessoa Tipo;
    const char* Codigo;
  } Tipos[] = {{TTipoPessoa::tpPF, "2"},
               {TTipoPessoa::tpPJforaPais, "1"},
               {TTipoPessoa::tpPJdoMunicipio, "1"}};
  for (const auto& T : Tipos) {
    TNFSe M;
    PreencheNotaCTA(M);
    M.Tomador.IdentificacaoTomador.Tipo = T.Tipo;
    EXPECT_EQ(Entre(Rps(M), "Tipo"), T.Codigo);
  }
  TNFSe SemTipo;
  PreencheNotaCTA(SemTipo);
  // This type has no code in the layout: the element comes out empty and an alert says that no
  // value was given.
  SemTipo.Tomador.IdentificacaoTomador.Tipo = TTipoPessoa::tpPFNaoIdentificada;
  // The line shows the quantity rounded to 3, but its total is computed from the exact one, 2.5 x
  // 10 = 25 and not 30.
  SemTipo.Servico.ItemServico.PegaItem(0).Quantidade = 2.5;
  Provedor().GeraXmlRps(SemTipo, Xml, Alertas);
  // Searched directly because Entre would return the same empty text for a missing element.
  EXPECT_NE(Xml.find("<Tipo/>"), std::string::npos);
  EXPECT_NE(Alertas.find("Nenhum valor informado"), std::string::npos) << Alertas;
  EXPECT_NE(Xml.find("<QuantidadeDoItem>3</QuantidadeDoItem>"), std::string::npos) << Xml;
  EXPECT_EQ(Entre(Entre(Xml, "Servico1"), "ValorTotalDoItem"), "25.00");

  const auto Tipo = [&](const std::string& Texto) {
    TNFSe Lida;
    std::string Lido;
    TTipoXmlNFSe T;
    Provedor().LeXmlNota(Texto, Lida, Lido, T);
    return T;
  };
  // The word nota inside the text of an RPS must not make it pass for a note.
  EXPECT_EQ(Tipo("<Rps><Observacoes>nota</Observacoes></Rps>"), TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(Tipo("<NOTA><x/></NOTA>"), TTipoXmlNFSe::txmlNFSe);
}

TEST_F(ProvedorCTA, LoteComChaveDeSeguranca) {
  Resposta("Recepcionar", "<Informacoes><Rps><NumeroRPS>7</NumeroRPS><EstadoDoRPS>Recebido"
                          "</EstadoDoRPS></Rps></Informacoes>");
  Emite();
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_TRUE(R.Sucesso) << (R.Erros.Count() ? R.Erros.PegaItem(0).Descricao : "");
  EXPECT_EQ(R.NumeroRps, "7");
  EXPECT_EQ(R.DescSituacao, "Recebido");
  ASSERT_EQ(R.Resumos.Count(), 1u);
  ASSERT_EQ(Recebidas().size(), 1u);
  const TRequisicaoRecebida Pedido = Recebidas().back();
  EXPECT_EQ(Pedido.Metodo, "POST");
  EXPECT_EQ(Pedido.CertificadoCliente, "");
  EXPECT_EQ(Pedido.MimeType.rfind("multipart/form-data", 0), 0u) << Pedido.MimeType;
  // Copied out, as is the key below, because the second issue overwrites the response that R
  // refers to.
  const std::string Lote = Arquivo(R.EnvelopeEnvio);
  EXPECT_EQ(Lote, LeFixture("CTA/lote45.xml"));
  const std::string Chave = Entre(Lote, "ChaveSeguranca");
  // The SHA-256 digest is first written as 64 hexadecimal characters and that text is then encoded
  // in Base64: 64 bytes make 22 groups of 4, or 88 characters.
  EXPECT_EQ(Chave.size(), 88u);
  // The hashed text is the CNPJ as configured, the access key and the issue moment, with nothing
  // between them. printf adds no line break and tr removes the one left by cut; either one would
  // change the result.
  EXPECT_EQ(Chave, Shell("printf '%s' '12.345.678/0001-95K2024-05-02T10:11:12' | sha256sum | "
                         "cut -c1-64 | tr -d '\\n' | base64 -w0"));

  // One second later, another moment and another key; Producao 1 in homologation.
  RelogioNFSe() = [] { return EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 13, 0); };
  // Reloads the municipality in homologation, which turns Producao from 2 into 1.
  Municipio("CTA", "2.00", true);
  Resposta("Recepcionar", "<Informacoes/>");
  Emite();
  const std::string Outro = Arquivo(C->WebService().Emite.EnvelopeEnvio);
  EXPECT_EQ(Entre(Outro, "DataEmissao"), "2024-05-02T10:11:13");
  // The moment is part of the hash, so one second is enough to change the key. DataEmissao has to
  // carry the same moment that was hashed.
  EXPECT_NE(Entre(Outro, "ChaveSeguranca"), Chave);
  EXPECT_EQ(Entre(Outro, "Producao"), "1");

  // Saving is switched on by the fixture, so these are the files written by both issues; neither
  // key may appear in them.
  for (const std::string& Texto : Gravados()) {
    EXPECT_EQ(Texto.find(Chave), std::string::npos) << Texto;
    EXPECT_EQ(Texto.find(Entre(Outro, "ChaveSeguranca")), std::string::npos) << Texto;
  }
  for (const std::string& Linha : Log) EXPECT_EQ(Linha.find(Chave), std::string::npos) << Linha;
}

TEST_F(ProvedorCTA, Cancelamento) {
  // A cancellation first on a fresh provider.
  Resposta("CancelarNFSe", "<GerarNfseResposta><numero_nfse>42</numero_nfse><link_nfse>"
                           "https://c.br/?a=1&amp;amp;b=2</link_nfse></GerarNfseResposta>");
  TNFSeCancelaNFSeResponse& R = Cancela("42", "Erro & cia");
  ASSERT_TRUE(R.Sucesso) << (R.Erros.Count() ? R.Erros.PegaItem(0).Descricao : "");
  EXPECT_EQ(R.NumeroNota, "42");
  // The link arrives escaped twice. Parsing the XML removes one level and the provider has to
  // remove the other, leaving a plain ampersand.
  EXPECT_EQ(R.Link, "https://c.br/?a=1&b=2");
  const TRequisicaoRecebida Pedido = Recebidas().back();
  EXPECT_EQ(Pedido.Metodo, "POST");
  const std::string Texto = Arquivo(R.EnvelopeEnvio);
  const std::string Chave = Entre(Texto, "ChaveSeguranca");
  // The key is taken from the sent text itself, so this comparison covers the structure and the
  // escaping of the reason; the key's value is checked separately below.
  EXPECT_EQ(Texto, "<CancelaNfse versao=\"2.00\" Id=\"42\"><ChaveSeguranca>" + Chave +
                       "</ChaveSeguranca><Producao>2</Producao><Prestador><DataEmissao>"
                       "2024-05-02T10:11:12</DataEmissao><Cnpj>12.345.678/0001-95</Cnpj>"
                       "</Prestador><Nfse><IdentificacaoNfse><Numero>42</Numero>"
                       "</IdentificacaoNfse><Justificativa>Erro &amp; cia</Justificativa></Nfse>"
                       "</CancelaNfse>");
  // Here the Base64 covers the 20 raw bytes of a SHA-1 digest: 7 groups of 4 make 28 characters,
  // and as 20 leaves 2 bytes in the last group, one equals sign pads it.
  EXPECT_EQ(Chave.size(), 28u);
  EXPECT_EQ(Chave.back(), '=');
  // Same source text as for the batch, but another hash and no hexadecimal step, so the two keys
  // cannot be swapped.
  EXPECT_EQ(Chave, Shell("printf '%s' '12.345.678/0001-95K2024-05-02T10:11:12' | openssl dgst "
                         "-sha1 -binary | base64"));

  const size_t Enviados = Recebidas().size();
  // A missing number or a missing reason is refused before sending; the request count stays the
  // same.
  EXPECT_EQ(Cancela("", "m").Erros.PegaItem(0).Codigo, "X108");
  EXPECT_EQ(Cancela("42", "").Erros.PegaItem(0).Codigo, "X110");
  EXPECT_EQ(Recebidas().size(), Enviados);
}

TEST_F(ProvedorCTA, RespostasLidas) {
  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  PreencheNotaCTA(Nota.NFSe);
  // Gives the component a note that the reply with number 88 can be matched to.
  Nota.NFSe.Numero = "88";
  // An nfse element counts when it stands directly under the root: nested inside b it is ignored,
  // and the result is either the service's own message or the error that no NFSe was returned. An
  // nfse without nf still succeeds.
  const struct {
    const char* Nome;
    std::string Corpo;
    bool Sucesso;
    std::vector<std::string> Erros;
  } Casos[] = {
      {"texto", "Falha & erro", false, {"Falha & erro"}},
      {"sem nfse com erro",
       "<GerarNfseResposta><a><mensagem><codigo>1</codigo><Mensagem>Recusada</Mensagem>"
       "</mensagem></a><b><nfse><x/></nfse></b></GerarNfseResposta>",
       false, {"1Recusada"}},
      {"por numero",
       "<GerarNfseResposta><nfse><nf><numero_nfse>88</numero_nfse><situacao_codigo_nfse>2"
       "</situacao_codigo_nfse></nf></nfse></GerarNfseResposta>",
       true, {}},
      {"sem nf", "<GerarNfseResposta><nfse><z/></nfse></GerarNfseResposta>", true, {}},
      {"nenhuma nfse", "<GerarNfseResposta><b><nfse><x/></nfse></b></GerarNfseResposta>", false,
       {"Não foi retornado nenhuma NFSe."}},
  };
  // All replies are queued up front and served in order, so both loops must walk the table the
  // same way for each case to get its own answer.
  for (const auto& Caso : Casos) Resposta("CancelarNFSe", Caso.Corpo);
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TNFSeCancelaNFSeResponse& R = Cancela("88", "m");
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    // Asserted because the loop below indexes the errors by the expected count.
    ASSERT_EQ(R.Erros.Count(), Caso.Erros.size());
    for (size_t I = 0; I < Caso.Erros.size(); ++I) {
      // Errors that come from the service leave Codigo empty; a code they carry is joined to the
      // text, as 1 and Recusada become 1Recusada. X203 marks the error raised by the provider
      // itself.
      EXPECT_EQ(R.Erros.PegaItem(I).Codigo, Caso.Erros[I].starts_with("Não") ? "X203" : "");
      EXPECT_EQ(R.Erros.PegaItem(I).Descricao, Caso.Erros[I]);
    }
  }
  // The five replies take the list from one note to two, while the XML for number 88 is stored in
  // the note that already had that number.
  EXPECT_EQ(C->NotasFiscais().Count(), 2u);
  EXPECT_NE(C->NotasFiscais().PegaItem(0).XmlNFSe().find("<numero_nfse>88</numero_nfse>"),
            std::string::npos);
}

TEST_F(ProvedorCTA, CodigosDeTributacao) {
  using T = TTipoTributacaoRPS;
  IVEZuNFSeXProvider& P = Provedor();
  const struct {
    T Valor;
    const char* Codigo;
  } Linhas[] = {{T::ttTribnoMun, "0"},       {T::ttTribforaMun, "1"},
                {T::ttTribforaMunImune, "2"}, {T::ttTribforaMunSuspensa, "3"},
                {T::ttSimplesNacional, "4"},  {T::ttRetidonoMun, "5"},
                {T::ttExpServicos, ""}};
  // A value without a code, such as ttExpServicos, is encoded as an empty string.
  for (const auto& L : Linhas) EXPECT_EQ(P.CodificaTipoTributacaoRPS(L.Valor), L.Codigo);
  bool Ok = false;
  // Encoding and decoding are not mirror images: code 2 is written for ttTribforaMunImune but read
  // as ttTribnoMunIsento, and code 3 likewise is read as a value other than the one listed above.
  EXPECT_EQ(P.DecodificaTipoTributacaoRPS(Ok, "2"), T::ttTribnoMunIsento);
  EXPECT_TRUE(Ok);
  EXPECT_EQ(P.DecodificaTipoTributacaoRPS(Ok, "3"), T::ttTribnoMunSuspensa);
  // An unknown code falls back to ttTribnoMun, the same value as code 0, so Ok has to be checked
  // before the result is used.
  EXPECT_EQ(P.DecodificaTipoTributacaoRPS(Ok, "9"), T::ttTribnoMun);
  EXPECT_FALSE(Ok);
}

TEST_F(ProvedorCTA, EnderecoSemHttpsRecusado) {
  // The production addresses are the ones in use under this fixture. The http address leads to the
  // live fake service, so the empty request list shows that nothing was sent rather than that
  // nothing was listening.
  TConfigWebServices& W = Provedor().PegaConfigWebServices();
  *W.Producao.Endereco(TOperacaoNFSe::opCancelarNFSe) =
      "http://127.0.0.1:" + std::to_string(Falso->Porta()) + Caminho("CancelarNFSe");
  // An exception is tolerated but not required; the two checks after it hold in both cases.
  try {
    Cancela("42", "m");
  } catch (const std::exception&) {
  }
  EXPECT_FALSE(C->WebService().CancelaNFSe.Sucesso);
  EXPECT_EQ(Recebidas().size(), 0u);
}

TEST(RegistroCTA, PerfilPassaNaConferencia) {
  // Has to outlive the component that is given its address, hence the order of declaration. The
  // profile is registered under the 2.00 provider class, and an empty list of findings is the pass
  // condition.
  TRegistroProvedores Registro;
  Registro.Registra(TnfseProvedor::proCTA, FabricaDe<TVEZuNFSeProviderCTA200>(&PerfilCTA200()));
  TVEZuNFSeX C(&Registro);
  EXPECT_EQ(ConfereRegistroProvedores(Registro, C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
}

}  // namespace TesteCTA
}  // namespace
