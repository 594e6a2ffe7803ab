#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fiscal/core/DFeException.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/Governa/Governa.h"
#include "platform/base/DataHora.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"
#include "tests/nfse/providers/comum/ProvedorTeste.h"
#include "tests/nfse/providers/comum/TextosTeste.h"

using namespace NFSe;

namespace {
namespace TesteGoverna {

constexpr const char* Servico = "http://governaws.teste/";
// The access key, with every character a request escapes.
constexpr const char* Chave = "k<&>'9";
constexpr const char* ParamsCidade = "VersaoArquivo:3|VersaoImpressao:2";

void PreencheNotaGoverna(TNFSe& N) {
  PreencheNotaBancada(N);
  N.CodigoVerificacao = "AB12";
  TDadosTomador& T = N.Tomador;
  T.IdentificacaoTomador.InscricaoEstadual = "ISENTO";
  T.IdentificacaoTomador.InscricaoMunicipal = "5678";
  T.Contato.Telefone = "3133334444";
  T.Contato.Email = "c@c.com.br";
  T.Endereco.xMunicipio = "Belo Horizonte";
  T.Endereco.UF = "MG";
  T.Endereco.CEP = "30110000";
  T.Endereco.CodigoMunicipio = "3106200";
  TDadosServico& S = N.Servico;
  S.CodigoTributacaoMunicipio = "0101";
  S.UFPrestacao = "SP";
  TValores& V = S.Valores;
  V.Aliquota = 2;
  V.ValorDeducoes = 1.5;
  V.ValorPis = 0.65;
  V.ValorCofins = 3;
  V.ValorIr = 1.5;
  V.ValorCsll = 1;
  V.DescricaoOutrasRetencoes = "Nenhuma";
  N.RegRec = TRegRec::regCancelado;
  N.FrmRec = TFrmRec::frmRetidoNaFonte;
  N.TipoRecolhimento = "A";
  N.OutrasInformacoes = "Obs";
  for (const auto& [Descricao, Valor] : {std::pair{"Suporte", 10.0}, std::pair{"Treino", 5.5}}) {
    TItemServicoCollectionItem& Item = S.ItemServico.AdicionaItem();
    Item.Descricao = Descricao;
    Item.Quantidade = 1;
    Item.ValorUnitario = Item.ValorTotal = Valor;
  }
}

// The service's answer: the reply escaped in the operation's result.
std::string Envelope(const std::string& Op, const std::string& Resposta) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + Op +
         "Response xmlns=\"http://tempuri.org/\"><" + Op + "Result>" + Escapa(Resposta) + "</" +
         Op + "Result></" + Op + "Response></s:Body></s:Envelope>";
}

class ProvedorGoverna : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSChaveAcesso = Chave;
    E.InscMun = "12.345-6";
    Cidade("1.00");
  }
  void Cidade(const std::string& Versao, const std::string& Params = ParamsCidade) {
    Municipio("Governa", Versao, false, true, Params);
  }
  TNFSe Le(const std::string& Texto, TTipoXmlNFSe* Tipo = nullptr) {
    TNFSe N;
    std::string Lido;
    TTipoXmlNFSe Lido2;
    EXPECT_TRUE(Provedor().LeXmlNota(Texto, N, Lido, Tipo ? *Tipo : Lido2));
    return N;
  }
  // Every operation answers its own reply, escaped in its result.
  void Resposta(const std::string& Op, const std::string& Corpo) {
    Responde([=](TOperacaoNFSe) { return Envelope(Op, Corpo); });
  }
  // The text of tem:pArquivoXML of the last request, unescaped.
  std::string Arquivo(const std::string& Op) const {
    const TArvoreXml Doc = TArvoreXml::Le(Recebidas().back().Corpo);
    return Doc.Raiz().FilhoLocal("Body").FilhoLocal(Op).FilhoLocal("pArquivoXML").Texto();
  }
  std::vector<std::string> Gravados() const {
    return TextosGravados(FPasta);
  }
  const TNFSeEmiteResponse& Emite(size_t Notas = 1) {
    C->NotasFiscais().Clear();
    for (size_t I = 0; I < Notas; ++I) {
      TNFSe& N = C->NotasFiscais().AdicionaNota().NFSe;
      PreencheNotaGoverna(N);
      N.IdentificacaoRps.Numero = std::to_string(123 + I);
    }
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    return C->WebService().Emite;
  }
  TNFSeCancelaNFSeResponse& Cancela(const std::string& Numero, const std::string& Codigo,
                                    const std::string& Motivo) {
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.InfCancelamento().NumeroNFSe = Numero;
    R.InfCancelamento().CodigoVerificacao = Codigo;
    R.InfCancelamento().MotivoCancelamento = Motivo;
    Provedor().CancelaNFSe();
    return R;
  }
  TNFSeConsultaNFSeporRpsResponse& ConsultaPorRps(const std::string& Numero,
                                                  const std::string& Codigo) {
    TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
    R.NumeroRps = Numero;
    R.CodigoVerificacao = Codigo;
    Provedor().ConsultaNFSeporRps();
    return R;
  }
};

TEST_F(ProvedorGoverna, Configuracao) {
  const TConfigGeral& G = Provedor().PegaConfigGeral();
  EXPECT_EQ(G.Identificador, "");
  EXPECT_FALSE(G.UseCertificateHTTP);
  EXPECT_EQ(G.ModoEnvio, TModoEnvioNFSe::envLoteAssincrono);
  EXPECT_FALSE(G.ConsultaLote);
  EXPECT_FALSE(G.ConsultaNFSe);
  EXPECT_TRUE(G.DetalharServico);
  EXPECT_FALSE(G.Autenticacao.RequerCertificado);
  EXPECT_TRUE(G.Autenticacao.RequerChaveAcesso);
  const TVEZuNFSeXServicosDispobilizados& S = G.ServicosDisponibilizados;
  EXPECT_TRUE(S.EnviarLoteAssincrono && S.ConsultarRps && S.CancelarNfse);
  EXPECT_FALSE(S.ConsultarLote || S.EnviarUnitario || S.ConsultarNfse);
  EXPECT_EQ(Provedor().PegaConfigMsgDados().XmlRps.xmlns, Servico);

  // A city without addresses is refused when it is loaded.
  EXPECT_THROW(Municipio("Governa", "1.00", true, false, ParamsCidade), EVEZuDFeException);
  EXPECT_TRUE(Recebidas().empty());
}

TEST_F(ProvedorGoverna, EscritorIgualAoArquivoDeReferencia) {
  TNFSe N;
  PreencheNotaGoverna(N);
  EXPECT_EQ(Rps(N), LeArquivo(std::string(KV_PASTA_FIXTURES) + "/nfse/Governa/rps.xml"));
}

TEST_F(ProvedorGoverna, CasosDoEscritor) {
  const struct {
    const char* Nome;
    const char* Versao;
    std::function<void(TNFSe&)> Ajusta;
    std::vector<std::string> Contem, NaoContem;
  } Casos[] = {
      {"sem regime", "1.00", [](TNFSe& N) { N.RegRec = TRegRec::regNenhum; },
       {"</tsPerAlq><tsFrmTrb>11</tsFrmTrb><tsTipRec>A</tsTipRec><tsVlrRep>",
        "</tsVlrOtrRtn><tsObs>"},
       {"<tsRegRec>", "<tsFrmRec>", "<tsDatEmsRps>", "<tsAnoCpt>", "<tsMesCpt>", "<tsEstServ>",
        "<tsMunSvc>", "<tsDesOtrRtn>"}},
      {"versao 1.00", "1.00", [](TNFSe&) {},
       {"<tsRegRec>02</tsRegRec><tsFrmRec>01</tsFrmRec><tsDatEmsRps>20240315</tsDatEmsRps>"
        "<tsAnoCpt>2024</tsAnoCpt><tsMesCpt>03</tsMesCpt><tsVlrRep>"},
       {"<tsFrmTrb>", "<tsTipRec>"}},
      {"versao 1.01", "1.01", [](TNFSe&) {},
       {"<tsFrmRec>01</tsFrmRec><tsMesCmp>03</tsMesCmp><tsAnoCmp>2024</tsAnoCmp>"
        "<tsDatEmsRps>20240315</tsDatEmsRps><tsVlrRep>"},
       {"<tsAnoCpt>"}},
      {"outra versao", "2.00", [](TNFSe&) {}, {"<tsFrmRec>01</tsFrmRec><tsVlrRep>"},
       {"<tsDatEmsRps>", "<tsMesCmp>", "<tsAnoCpt>"}},
      {"aliquota 5", "1.00", [](TNFSe& N) { N.Servico.Valores.Aliquota = 5; },
       {"<tsPerAlq>5,00</tsPerAlq>"}, {}},
      {"local pelo tomador", "1.00",
       [](TNFSe& N) {
         N.Servico.UFPrestacao.clear();
         N.Servico.CodigoMunicipio.clear();
       },
       {"<tsEstServ>MG</tsEstServ><tsMunSvc>3106200</tsMunSvc>"}, {}},
      {"regime isento", "1.00", [](TNFSe& N) { N.RegRec = TRegRec::regIsento; },
       {"<tsRegRec>03</tsRegRec>"}, {}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Cidade(Caso.Versao);
    TNFSe N;
    PreencheNotaGoverna(N);
    Caso.Ajusta(N);
    const std::string Xml = Rps(N);
    for (const std::string& T : Caso.Contem) EXPECT_TRUE(Tem(Xml, T)) << Xml;
    for (const std::string& T : Caso.NaoContem) EXPECT_FALSE(Tem(Xml, T)) << Xml;
  }

  // Twenty-one items are all written, numbered, with one alert.
  Cidade("1.00");
  TNFSe N;
  PreencheNotaGoverna(N);
  while (N.Servico.ItemServico.Count() < 21)
    N.Servico.ItemServico.AdicionaItem() = N.Servico.ItemServico.PegaItem(0);
  std::string Xml, Alertas;
  Provedor().GeraXmlRps(N, Xml, Alertas);
  EXPECT_TRUE(Tem(Xml, "<tsSeqItem>1</tsSeqItem>"));
  EXPECT_TRUE(Tem(Xml, "<tsSeqItem>21</tsSeqItem><tsDesSvc>Suporte</tsDesSvc>"));
  const std::string Maximo = "Número de ocorrências maior que o máximo permitido - Máximo 20";
  ASSERT_TRUE(Tem(Alertas, Maximo)) << Alertas;
  EXPECT_FALSE(Tem(Alertas.substr(Alertas.find(Maximo) + 1), Maximo));
  EXPECT_TRUE(Tem(Alertas, "#54")) << Alertas;

  // An empty required element is still written, with its alert.
  PreencheNotaGoverna(N);
  N.CodigoVerificacao.clear();
  Provedor().GeraXmlRps(N, Xml, Alertas);
  EXPECT_TRUE(Tem(Xml, "<tsCodVer/>")) << Xml;
  EXPECT_TRUE(Tem(Alertas, "tsCodVer")) << Alertas;
  EXPECT_TRUE(Tem(Alertas, "Nenhum valor informado")) << Alertas;
}

TEST_F(ProvedorGoverna, CasosDoLeitor) {
  // An RPS of two items with a rate of 2.
  TTipoXmlNFSe Tipo = TTipoXmlNFSe::txmlNFSe;
  TNFSe N = Le("<tcRps><tcInfRps><tsNumRps>9</tsNumRps><tsPerAlq>2,00</tsPerAlq>"
               "<tsDatEmsRps>20240315</tsDatEmsRps><tsObs>a;b</tsObs><tcItensRps>"
               "<tcItemRps><tsSeqItem>1</tsSeqItem><tsDesSvc>X</tsDesSvc><tsVlrUnt>10,00"
               "</tsVlrUnt></tcItemRps><tcItemRps><tsSeqItem>2</tsSeqItem><tsDesSvc>Y"
               "</tsDesSvc><tsVlrUnt>5,50</tsVlrUnt></tcItemRps></tcItensRps></tcInfRps></tcRps>",
               &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(N.IdentificacaoRps.Numero, "9");
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 3, 15));
  EXPECT_EQ(N.OutrasInformacoes, "a\r\nb");
  ASSERT_EQ(N.Servico.ItemServico.Count(), 2u);
  EXPECT_DOUBLE_EQ(N.Servico.ItemServico.PegaItem(1).Quantidade, 1);
  EXPECT_DOUBLE_EQ(N.Servico.ItemServico.PegaItem(1).ValorTotal, 5.5);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorServicos, 15.5);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorLiquidoNfse, 15.5);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.BaseCalculo, 15.5);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorIss, 0.31);
  EXPECT_EQ(N.RegRec, TRegRec::regNenhum);

  // The writer's RPS reads back.
  const struct {
    TRegRec Regime;
    TFrmRec Forma;
  } Voltas[] = {{TRegRec::regCancelado, TFrmRec::frmRetidoNaFonte},
                {TRegRec::regSocLiberal, TFrmRec::frmFixoMensal},
                {TRegRec::regMEI, TFrmRec::frmNormal},
                {TRegRec::regNenhum, TFrmRec::frmNenhum}};
  for (const auto& Volta : Voltas) {
    SCOPED_TRACE(static_cast<int>(Volta.Regime));
    TNFSe Escrita;
    PreencheNotaGoverna(Escrita);
    Escrita.RegRec = Volta.Regime;
    Escrita.FrmRec = Volta.Forma == TFrmRec::frmNenhum ? TFrmRec::frmFixoAnual : Volta.Forma;
    const TNFSe Lida = Le(Rps(Escrita));
    EXPECT_EQ(Lida.RegRec, Volta.Regime);
    EXPECT_EQ(Lida.FrmRec, Volta.Forma);
    EXPECT_EQ(Lida.Tomador.RazaoSocial, "Cliente Exemplo");
    EXPECT_EQ(Lida.Tomador.Endereco.UF, "MG");
    EXPECT_EQ(Lida.Servico.CodigoTributacaoMunicipio, "0101");
    EXPECT_DOUBLE_EQ(Lida.Servico.Valores.Aliquota, 2);
    EXPECT_DOUBLE_EQ(Lida.Servico.Valores.ValorCofins, 3);
    EXPECT_DOUBLE_EQ(Lida.Servico.Valores.ValorServicos, 15.5);
    EXPECT_EQ(Lida.TipoRecolhimento, Volta.Regime == TRegRec::regNenhum ? "A" : "");
  }

  // An unknown code reads as no regime; "tcRps" anywhere makes an RPS, read
  // from the root's tcRps or tcInfRps.
  N = Le("<Rps><tcRps><tcInfRps><tsRegRec>05</tsRegRec><tsFrmRec>x</tsFrmRec>"
         "</tcInfRps></tcRps></Rps>",
         &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(N.RegRec, TRegRec::regNenhum);
  EXPECT_EQ(N.FrmRec, TFrmRec::frmNenhum);
  N = Le("<Documento><tcInfRps><tsNumRps>8</tsNumRps><tsObs>tcRps</tsObs></tcInfRps></Documento>",
         &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(N.IdentificacaoRps.Numero, "8");
  EXPECT_EQ(N.OutrasInformacoes, "tcRps");

  // An NFS-e: the derived values and the unrounded item totals.
  N = Le("<Retorno><Nfse><NumNot>55</NumNot><CodVer>CV</CodVer><DtemiNfse>2024-03-20"
         "</DtemiNfse><NumRps>9</NumRps><RzSocialPr>Prest</RzSocialPr><CNPJPr>11222333000181"
         "</CNPJPr><CodCadBic>123456</CodCadBic><EndUFPr>MG</EndUFPr><NomTmd>Cli</NomTmd>"
         "<DesSvc>linha 1;linha 2</DesSvc><VlrUnt>100,00</VlrUnt><VlrPIS>1,00</VlrPIS>"
         "<VlrCofins>2,00</VlrCofins><VlrINSS>3,00</VlrINSS><VlrIR>4,00</VlrIR>"
         "<ItemNfse><DesSvc>A</DesSvc><QdeSvc>3</QdeSvc><VlrUnt>1,255</VlrUnt></ItemNfse>"
         "<ItemNfse><DesSvc>B</DesSvc><QdeSvc>1</QdeSvc><VlrUnt>2</VlrUnt></ItemNfse>"
         "</Nfse></Retorno>",
         &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlNFSe);
  EXPECT_EQ(N.Numero, "55");
  EXPECT_EQ(N.CodigoVerificacao, "CV");
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 3, 20));
  EXPECT_EQ(N.Competencia, EncodeDate(2024, 3, 20));
  EXPECT_EQ(N.IdentificacaoRps.Numero, "9");
  EXPECT_EQ(N.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "123456");
  EXPECT_EQ(N.Prestador.Endereco.UF, "MG");
  EXPECT_EQ(N.Servico.Discriminacao, "linha 1\r\nlinha 2");
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorServicos, 100);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.RetencoesFederais, 10);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorTotalNotaFiscal, 100);
  ASSERT_EQ(N.Servico.ItemServico.Count(), 2u);
  EXPECT_DOUBLE_EQ(N.Servico.ItemServico.PegaItem(0).ValorTotal, 3 * 1.255);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorLiquidoNfse, 3 * 1.255 + 2);
}

TEST_F(ProvedorGoverna, EnvelopesDasOperacoes) {
  ConfereEnvelopes("Governa", "1.00", "{Op}Result",
                   {{TOperacaoNFSe::opRecepcionar, "RecepcionarLoteRps", "tcRetornoLoteRps"},
                    {TOperacaoNFSe::opConsultarNFSeRps, "RecepcionarConsultaRPS",
                     "tcRetornoConsultaRPS"},
                    {TOperacaoNFSe::opCancelarNFSe, "RecepcionarLoteNotasCanceladas",
                     "tcRetornoLoteCancelamento"}},
                   ParamsCidade);
  EXPECT_TRUE(Recebidas().back().CertificadoCliente.empty());
}

TEST_F(ProvedorGoverna, LoteEnviado) {
  C->Configuracoes().Geral().Salvar = true;
  Resposta("RecepcionarLoteRps",
           "<tcRetornoLoteRps><tcRetRps><tcInfRetRps><tsNumRps>123</tsNumRps><tsNumNot>70"
           "</tsNumNot><tsCodVer>C70</tsCodVer><tsFlgRet>V</tsFlgRet><tsDesOco>Ok</tsDesOco>"
           "</tcInfRetRps><tcInfRetRps><tsNumRps>124</tsNumRps><tsNumNot>71</tsNumNot>"
           "<tsCodVer>C71</tsCodVer><tsFlgRet>E</tsFlgRet><tsDesOco>Recusado</tsDesOco>"
           "</tcInfRetRps></tcRetRps></tcRetornoLoteRps>");
  C->NotasFiscais().Clear();
  for (const char* Numero : {"123", "124"}) {
    TNFSe& N = C->NotasFiscais().AdicionaNota().NFSe;
    PreencheNotaGoverna(N);
    N.IdentificacaoRps.Numero = Numero;
    N.Tomador.RazaoSocial = "P & Q";
    N.Servico.ItemServico.PegaItem(0).Descricao = "P & Q";
  }
  C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;

  const TRequisicaoRecebida Pedido = Recebidas().back();
  EXPECT_EQ(Pedido.SoapAction, std::string(Servico) + "RecepcionarLoteRps");
  EXPECT_TRUE(Pedido.CertificadoCliente.empty());
  EXPECT_TRUE(Tem(Pedido.Corpo, std::string("xmlns:tem=\"") + Servico + "\""));
  EXPECT_TRUE(Tem(Pedido.Corpo, "<tem:RecepcionarLoteRps><tem:pArquivoXML>&lt;tcLoteRps&gt;"))
      << Pedido.Corpo;
  const std::string Texto = Arquivo("RecepcionarLoteRps");
  EXPECT_TRUE(Texto.starts_with("<tcLoteRps><tsCodCadBic>123456</tsCodCadBic><tsVrsArq>3"
                                "</tsVrsArq><tsChvAcs>k&lt;&amp;&gt;&#39;9</tsChvAcs><tcRps><tcInfRps>"
                                "<tsNumRps>123</tsNumRps>"))
      << Texto;
  const TArvoreXml Lote = TArvoreXml::Le(Texto);
  EXPECT_EQ(Lote.Raiz().Nome(), "tcLoteRps");
  EXPECT_EQ(Lote.Raiz().FilhoLocal("tsChvAcs").Texto(), Chave);
  const std::vector<TElementoXml> Notas = Lote.Raiz().Filhos("tcRps");
  ASSERT_EQ(Notas.size(), 2u);
  // Each RPS as the writer gives it, less the namespace declaration.
  TNFSe Primeira;
  PreencheNotaGoverna(Primeira);
  Primeira.Tomador.RazaoSocial = "P & Q";
  Primeira.Servico.ItemServico.PegaItem(0).Descricao = "P & Q";
  const std::string Escrita = Rps(Primeira);
  EXPECT_EQ(Notas[0].XmlExterno(), "<tcRps>" + Escrita.substr(Escrita.find('>') + 1));
  EXPECT_FALSE(Tem(Notas[0].XmlExterno(), "xmlns"));
  EXPECT_EQ(Le(Notas[1].XmlExterno()).IdentificacaoRps.Numero, "124");
  const TNFSe Lida = Le(Notas[0].XmlExterno());
  EXPECT_EQ(Lida.Tomador.RazaoSocial, "P & Q");
  EXPECT_EQ(Lida.Servico.ItemServico.PegaItem(0).Descricao, "P & Q");

  // The entries: one error, two summaries, the last values kept.
  EXPECT_FALSE(R.Sucesso);
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "E");
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Recusado");
  ASSERT_EQ(R.Resumos.Count(), 2u);
  EXPECT_EQ(R.Resumos.PegaItem(0).NumeroNota, "70");
  EXPECT_EQ(R.Resumos.PegaItem(0).Situacao, "V");
  EXPECT_EQ(R.Resumos.PegaItem(1).CodigoVerificacao, "C71");
  EXPECT_EQ(R.NumeroRps, "124");
  EXPECT_EQ(R.NumeroNota, "71");
  EXPECT_EQ(R.CodigoVerificacao, "C71");
  EXPECT_EQ(R.Situacao, "E");
  EXPECT_EQ(R.DescSituacao, "Recusado");

  // The key reaches no saved file nor the log.
  for (const std::string& Gravado : Gravados()) {
    EXPECT_FALSE(Tem(Gravado, "k&lt;&amp;&gt;")) << Gravado;
    EXPECT_FALSE(Tem(Gravado, "k&amp;lt;&amp;amp;&amp;gt;9")) << Gravado;
    EXPECT_FALSE(Tem(Gravado, Chave)) << Gravado;
  }
  for (const std::string& Linha : Log) EXPECT_FALSE(Tem(Linha, Chave)) << Linha;

  // A city without the file version sends it empty.
  Cidade("1.00", "VersaoImpressao:2");
  Resposta("RecepcionarLoteRps", "<tcRetornoLoteRps><tcRetRps><tcInfRetRps><tsFlgRet>V"
                                 "</tsFlgRet></tcInfRetRps></tcRetRps></tcRetornoLoteRps>");
  EXPECT_TRUE(Emite().Sucesso);
  EXPECT_TRUE(Tem(Arquivo("RecepcionarLoteRps"), "<tsCodCadBic>123456</tsCodCadBic><tsVrsArq></tsVrsArq>"
                                                 "<tsChvAcs>"))
      << Arquivo("RecepcionarLoteRps");
}

TEST_F(ProvedorGoverna, RespostasLidas) {
  // Validation lists: "V" adds nothing, an empty description gives the whole text.
  Resposta("RecepcionarLoteRps",
           "<tcRetornoLoteRps><tcValidaLoteRps><tsFlgEtt>V</tsFlgEtt><tsDesOco>Ok</tsDesOco>"
           "</tcValidaLoteRps><tcValidaLoteRps><tsFlgEtt>E</tsFlgEtt><tsDesOco/><tsCampo>IM"
           "</tsCampo></tcValidaLoteRps></tcRetornoLoteRps>");
  const TNFSeEmiteResponse* R = &Emite();
  EXPECT_FALSE(R->Sucesso);
  ASSERT_EQ(R->Erros.Count(), 1u);
  EXPECT_EQ(R->Erros.PegaItem(0).Codigo, "E");
  EXPECT_EQ(R->Erros.PegaItem(0).Descricao, "EIM");

  // A batch answer without entries.
  Resposta("RecepcionarLoteRps", "<tcRetornoLoteRps><tcRetRps/></tcRetornoLoteRps>");
  R = &Emite();
  EXPECT_FALSE(R->Sucesso);
  ASSERT_EQ(R->Erros.Count(), 1u);
  EXPECT_EQ(R->Erros.PegaItem(0).Codigo, "X203");

  // The query by RPS.
  Resposta("RecepcionarConsultaRPS",
           "<tcRetornoConsultaRPS><tcRetConsultaRPS><tcInfRetConsultaRPS><tsNumRps>123"
           "</tsNumRps><tsNumNot>70</tsNumNot><tsCodVer>C70</tsCodVer><tsFlgRet>V</tsFlgRet>"
           "<tsDesOco>Emitida</tsDesOco></tcInfRetConsultaRPS></tcRetConsultaRPS>"
           "</tcRetornoConsultaRPS>");
  const TNFSeConsultaNFSeporRpsResponse& PorRps = ConsultaPorRps("123", "AB & C");
  EXPECT_TRUE(PorRps.Sucesso);
  EXPECT_EQ(Arquivo("RecepcionarConsultaRPS"),
            "<tcConsultaRPS><tsCodCadBic>123456</tsCodCadBic><tsVrsArq>3</tsVrsArq><tsChvAcs>"
            "k&lt;&amp;&gt;&#39;9</tsChvAcs><tcInfConsultaRPS><tsNumRPS>123</tsNumRPS><tsCodVer>"
            "AB &amp; C</tsCodVer></tcInfConsultaRPS></tcConsultaRPS>");
  EXPECT_EQ(Recebidas().back().SoapAction, std::string(Servico) + "RecepcionarConsultaRPS");
  EXPECT_EQ(PorRps.NumeroRps, "123");
  EXPECT_EQ(PorRps.NumeroNota, "70");
  EXPECT_EQ(PorRps.CodigoVerificacao, "C70");
  EXPECT_EQ(PorRps.Situacao, "V");
  EXPECT_EQ(PorRps.DescSituacao, "Emitida");

  // The cancellation: a flag is a summary, not an error.
  Resposta("RecepcionarLoteNotasCanceladas",
           "<tcRetornoLoteCancelamento><tcRetNotCan><tcInfRetNotCan><tsNumNot>70</tsNumNot>"
           "<tsCodVer>C70</tsCodVer><tsFlgRet>E</tsFlgRet><tsDesOco>Ja cancelada</tsDesOco>"
           "</tcInfRetNotCan></tcRetNotCan></tcRetornoLoteCancelamento>");
  const TNFSeCancelaNFSeResponse* Canc = &Cancela("70", "C70", "Erro de digitacao");
  EXPECT_TRUE(Canc->Sucesso);
  EXPECT_EQ(Canc->Erros.Count(), 0u);
  EXPECT_EQ(Arquivo("RecepcionarLoteNotasCanceladas"),
            "<tcLoteCancelamento><tsCodCadBic>123456</tsCodCadBic><tsVrsArq>3</tsVrsArq>"
            "<tsChvAcs>k&lt;&amp;&gt;&#39;9</tsChvAcs><tcNotCan><tcInfNotCan><tsNumNot>70</tsNumNot>"
            "<tsCodVer>C70</tsCodVer><tsDesMotCan>Erro de digitacao</tsDesMotCan></tcInfNotCan>"
            "</tcNotCan></tcLoteCancelamento>");
  ASSERT_EQ(Canc->Resumos.Count(), 1u);
  EXPECT_EQ(Canc->Resumos.PegaItem(0).Situacao, "E");
  EXPECT_EQ(Canc->NumeroNota, "70");
  EXPECT_EQ(Canc->CodigoVerificacao, "C70");
  EXPECT_EQ(Canc->Situacao, "E");
  EXPECT_EQ(Canc->DescSituacao, "Ja cancelada");

  Resposta("RecepcionarLoteNotasCanceladas",
           "<tcRetornoLoteCancelamento><tcValidaLoteCancelamento><tsFlgEtt>E</tsFlgEtt>"
           "<tsDesOco>Nota inexistente</tsDesOco></tcValidaLoteCancelamento><tcRetNotCan/>"
           "</tcRetornoLoteCancelamento>");
  Canc = &Cancela("70", "C70", "Erro");
  EXPECT_FALSE(Canc->Sucesso);
  ASSERT_EQ(Canc->Erros.Count(), 2u);
  EXPECT_EQ(Canc->Erros.PegaItem(0).Descricao, "Nota inexistente");
  EXPECT_EQ(Canc->Erros.PegaItem(1).Codigo, "X203");

  // An answer without the operation's return is no success.
  Resposta("RecepcionarLoteRps", "<tcRetornoLoteRps/>");
  R = &Emite();
  EXPECT_FALSE(R->Sucesso);
  ASSERT_EQ(R->Erros.Count(), 1u);
  EXPECT_EQ(R->Erros.PegaItem(0).Codigo, "X203");
  Resposta("RecepcionarConsultaRPS", "<tcRetornoConsultaRPS/>");
  const TNFSeConsultaNFSeporRpsResponse& SemRps = ConsultaPorRps("123", "C");
  EXPECT_FALSE(SemRps.Sucesso);
  ASSERT_EQ(SemRps.Erros.Count(), 1u);
  EXPECT_EQ(SemRps.Erros.PegaItem(0).Codigo, "X203");
  Resposta("RecepcionarLoteNotasCanceladas", "<tcRetornoLoteCancelamento/>");
  Canc = &Cancela("70", "C70", "Erro");
  EXPECT_FALSE(Canc->Sucesso);
  ASSERT_EQ(Canc->Erros.Count(), 1u);
  EXPECT_EQ(Canc->Erros.PegaItem(0).Codigo, "X203");
}

TEST_F(ProvedorGoverna, PedidosIncompletosNaoSaem) {
  Responde([](TOperacaoNFSe) { return std::string(); });
  const size_t Antes = Recebidas().size();
  const struct {
    const char *Numero, *Codigo, *Erro;
  } PorRps[] = {{"", "C", "X102"}, {"1", "", "X117"}};
  for (const auto& Caso : PorRps) {
    SCOPED_TRACE(Caso.Erro);
    const TNFSeConsultaNFSeporRpsResponse& R = ConsultaPorRps(Caso.Numero, Caso.Codigo);
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, Caso.Erro);
    EXPECT_FALSE(R.Sucesso);
  }
  const struct {
    const char *Numero, *Codigo, *Motivo, *Erro, *Texto;
  } Cancelamentos[] = {
      {"", "C", "M", "X108", "Número da NFSe não informado."},
      {"1", "", "M", "X117", "Código de Verificação/Validação não informado."},
      {"1", "C", "", "X110", "Motivo do Cancelamento não informado."}};
  for (const auto& Caso : Cancelamentos) {
    SCOPED_TRACE(Caso.Erro);
    const TNFSeCancelaNFSeResponse& R = Cancela(Caso.Numero, Caso.Codigo, Caso.Motivo);
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, Caso.Erro);
    EXPECT_EQ(R.Erros.PegaItem(0).Descricao, Caso.Texto);
    EXPECT_FALSE(R.Sucesso);
  }
  EXPECT_EQ(Recebidas().size(), Antes);
}

TEST_F(ProvedorGoverna, EnderecoSemHttpsRecusado) {
  TConfigWebServices& W = Provedor().PegaConfigWebServices();
  *W.Producao.Endereco(TOperacaoNFSe::opCancelarNFSe) =
      "http://127.0.0.1:" + std::to_string(Falso->Porta()) + "/CancelarNFSe";
  try {
    Cancela("70", "C70", "Erro");
  } catch (const std::exception&) {
  }
  EXPECT_FALSE(C->WebService().CancelaNFSe.Sucesso);
  EXPECT_TRUE(Recebidas().empty());
}

TEST(RegistroGoverna, PerfilPassaNaConferencia) {
  TRegistroProvedores Registro;
  Registro.Registra(TnfseProvedor::proGoverna,
                    FabricaDe<TVEZuNFSeProviderGoverna>(&PerfilGoverna()));
  TVEZuNFSeX C(&Registro);
  EXPECT_EQ(ConfereRegistroProvedores(Registro, C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
}

}  // namespace TesteGoverna
}  // namespace
