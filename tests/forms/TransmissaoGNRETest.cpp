// The GNRE guide of a transmitted invoice on the operations form over the
// real module: the state's rules asked, the lot sent over HTTPS (test CA,
// client certificate) to a fake portal, the guide stored, its processed
// result filed under the month of the reception and printed to PDF.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "fiscal/core/DFeUtil.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/base/Texto.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/Valor.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/Programa.h"
#include "platform/ui/SemJanela.h"
#include "platform/xml/EsquemaXml.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/fiscal/gnre/MensagensGNRE.h"
#include "tests/forms/DanfeEmPdf.h"
#include "tests/forms/NotaNFeTeste.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/platform/report/Ferramentas.h"

namespace {

namespace fs = std::filesystem;

const char* const CaminhoRecepcao = "/gnreWS/services/GnreLoteRecepcao";
const char* const CaminhoResultado = "/gnreWS/services/GnreResultadoLote";
const char* const CaminhoConfigUF = "/gnreWS/services/GnreConfigUF";
const std::string AcaoRecepcao = "http://www.gnre.pe.gov.br/webservice/GnreLoteRecepcao";
const std::string AcaoResultado = "http://www.gnre.pe.gov.br/webservice/GnreResultadoLote";
const std::string AcaoConfigUF = "http://www.gnre.pe.gov.br/webservice/GnreConfigUF";
const std::string Recibo = "2024000777";
const std::string LinhaDigitavel = "858600000015025000032024031500000000000000012345";
const std::string CodigoBarras = "85860000001502500003202403150000000000000001";

TRespostaFalsa EnvelopeGNRE(const std::string& Elemento, const std::string& Acao, const std::string& Conteudo) {
  return {200,
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
          "xmlns:soapenv=\"http://www.w3.org/2003/05/soap-envelope\"><soapenv:Body><" +
              Elemento + " xmlns=\"" + Acao + "\">" + Conteudo + "</" + Elemento + "></soapenv:Body></soapenv:Envelope>"};
}

// The configuration answer with another code.
std::string ConfigUFComCodigo(int Codigo) {
  std::string Texto = RespostaConfigUf("PE");
  TrocaTodos(Texto, "<ns1:codigo>450</ns1:codigo>", "<ns1:codigo>" + std::to_string(Codigo) + "</ns1:codigo>");
  return Texto;
}

// The reception answer received at Recebimento ("yyyy-mm-dd hh:nn:ss").
std::string RecepcaoEm(const std::string& Recebimento) {
  std::string Texto = RespostaRecepcao(100, Recibo);
  TrocaTodos(Texto, "2024-06-03 10:15:42", Recebimento);
  return Texto;
}

// The result guide with the collection code the bar code carries.
std::string GuiaComCodigoBarras() {
  std::string Guia = GuiaResultadoXml("0000000000000001", LinhaDigitavel);
  TrocaTodos(Guia, "</ns1:linhaDigitavel>", "</ns1:linhaDigitavel><ns1:codigoBarras>" + CodigoBarras +
                                                "</ns1:codigoBarras>");
  return Guia;
}

struct TCasoGNRE {
  const char* Caso;
  int CodigoConfig = 450;
  int CodigoLote = 402;
  std::string Recebimento = "2024-03-20 09:00:00";
  bool Gerada = true;
  const char* PastaMes = "2024-03";
};

class TransmissaoGNRE : public ::testing::Test {
protected:
  void SetUp() override {
    Pasta = fs::temp_directory_path() / ("kv_transmissao_gnre_" + std::to_string(::getpid()));
    fs::create_directories(Pasta / "esquemas");
    fs::create_directory_symlink(fs::path(KV_ESQUEMAS_GNRE) / "v2", Pasta / "esquemas" / "GNRE");
    const TChaveSegredos Chave = TChaveSegredos::Abre(ArquivoChaveSegredos());
    Sessao.Executa(Cadastros);
    Sessao.Executa(NotaBase);
    KvAmbiente().Versao = "1.0";
    Sessao.Executa({"update ENDERECOSNFSAIDA set UF = 'PE', CODIGOMUNICIPIO = 2611606, CIDADE = 'RECIFE'"
                    " where FK_NOTAFISCALSAIDA = 1",
                    "update or insert into CONFIGURACAOCOMUM (PK, DIRETORIOSCHEMAS) values (1, '" +
                        (Pasta / "esquemas").string() + "') matching (PK)",
                    "update CONFIGURACAOFATURAMENTO set DIRETORIOGNREARQUIVOSXML = '" + Raiz().string() +
                        "', AMBIENTEPRODUCAONFE = 'N', SENHACERTIFICADODIGITAL = '" +
                        GravaSegredo(TCertificadosTeste::Senha, Chave) + "' where FK_EMPRESAS = 1"});
    GravaIniCliente("Client", "ArqCertDigital", CertificadosTeste().ClientePfx().string());
    GravaIniCliente("Client", "ArquivoCA", CertificadosTeste().CA().string());
    AbrePortal();
  }
  void TearDown() override {
    fs::remove(ArquivoServicos());
    fs::remove_all(Pasta);
  }

  // A new fake portal, the services table pointing at it.
  void AbrePortal() {
    const TCertificadosTeste& T = CertificadosTeste();
    Portal = std::make_unique<TServicoFalso>(
        TServicoFalso::TTls{T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
    std::string Servicos = "[GNRE_PE_H]\n";
    for (const char* Versao : {"1.00", "2.00"})
      Servicos += std::string("GnreRecepcao_") + Versao + "=" + Portal->Url(CaminhoRecepcao) + "\nGnreRetRecepcao_" +
                  Versao + "=" + Portal->Url(CaminhoResultado) + "\nGnreConsultaConfigUF_" + Versao + "=" +
                  Portal->Url(CaminhoConfigUF) + "\n";
    std::ofstream(ArquivoServicos()) << Servicos;
  }

  // The guide of invoice 1 sent by the operations form as its entry loads it.
  bool Transmite() {
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.cdsEmpresa.Reabre();
    Form.cdsGNRE.Params.ParamByName("iPk").Value = TValor::Inteiro32(0);
    Form.cdsGNRE.Reabre();
    return Form.TransmiteGuiaGNRE(1, Valores());
  }

  // The GNRE services table the component reads beside the program.
  static fs::path ArquivoServicos() { return fs::path(PastaDoPrograma()) / "VEZuGNREServicos.ini"; }
  fs::path Raiz() const { return Pasta / "gnre"; }

  void Responde(const TCasoGNRE& C) {
    Portal->Responde("POST", CaminhoConfigUF, AcaoConfigUF,
                     EnvelopeGNRE("gnreRespostaMsg", AcaoConfigUF, ConfigUFComCodigo(C.CodigoConfig)));
    Portal->Responde("POST", CaminhoRecepcao, AcaoRecepcao,
                     EnvelopeGNRE("processarResponse", AcaoRecepcao, RecepcaoEm(C.Recebimento)));
    Portal->Responde("POST", CaminhoResultado, AcaoResultado,
                     EnvelopeGNRE("gnreRespostaMsg", AcaoResultado,
                                  RespostaResultadoXml(C.CodigoLote, GuiaComCodigoBarras())));
  }

  std::vector<TRequisicaoRecebida> Recebidas(const std::string& Caminho) const {
    std::vector<TRequisicaoRecebida> Lista;
    for (const TRequisicaoRecebida& R : Portal->Recebidas())
      if (R.Caminho == Caminho) Lista.push_back(R);
    return Lista;
  }

  static TValoresGNRE Valores() {
    return {.Receita = 100099,
            .Valor = Currency::DeTexto("150.25"),
            .Vencimento = EncodeDate(2024, 3, 25),
            .Pagamento = EncodeDate(2024, 3, 22),
            .Convenio = 0,
            .Periodo = 0,
            .Referencia = EncodeDate(2024, 3, 15),
            .Parcela = 1};
  }

  std::string LinhasGNRE() { return Sessao.Valor("select count(*) from GNRE"); }

  TSessaoTelas Sessao;
  TDanfeEmPdf Impressao;
  fs::path Pasta;
  std::unique_ptr<TServicoFalso> Portal;
};

}  // namespace

TEST_F(TransmissaoGNRE, GuiaEnviadaGuardadaEImpressa) {
  const TCasoGNRE Casos[] = {
      {.Caso = "gerada"},
      {.Caso = "configuração recusada", .CodigoConfig = 451, .Gerada = false},
      {.Caso = "enviada em 31/03, recebida em 01/04", .Recebimento = "2024-04-01 00:00:05", .PastaMes = "2024-04"},
  };
  for (const TCasoGNRE& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa({"delete from GNRE"});
    AbrePortal();
    Responde(C);
    const std::string Pdf = (Pasta / "guia.pdf").string();
    fs::remove(Pdf);
    if (C.Gerada) Impressao.ImprimeNoArquivo(Pdf);
    EXPECT_EQ(Transmite(), C.Gerada);
    const size_t Lotes = Recebidas(CaminhoRecepcao).size();
    if (!C.Gerada) {
      EXPECT_EQ(Lotes, 0u);
      EXPECT_EQ(Portal->Recebidas().size(), 1u);
      EXPECT_EQ(LinhasGNRE(), "0");
      continue;
    }
    ASSERT_EQ(Lotes, 1u);
    const std::string Lote =
        ConteudoSemCaixa(Recebidas(CaminhoRecepcao).at(0).Corpo, "gnreDadosMsg").value_or("");
    std::string Erros;
    EXPECT_TRUE(ValidaXmlPorEsquema(Lote, std::string(KV_ESQUEMAS_GNRE) + "/v2/lote_gnre_v2.00.xsd", Erros))
        << Erros << Lote;
    const fs::path ArquivoLote = Pasta / "lote.xml";
    std::ofstream(ArquivoLote) << Lote;
    EXPECT_EQ(Executa({"xmllint", "--noout", "--schema", std::string(KV_ESQUEMAS_GNRE) + "/v2/lote_gnre_v2.00.xsd",
                       ArquivoLote.string()}),
              0);
    EXPECT_NE(Lote.find("<CNPJ>12345678000195</CNPJ>"), std::string::npos) << Lote;
    EXPECT_NE(Lote.find("<municipio>50308</municipio>"), std::string::npos) << Lote;
    EXPECT_NE(Lote.find("<mes>03</mes><ano>2024</ano>"), std::string::npos) << Lote;
    EXPECT_EQ(Sessao.Valor("select STATUS || '/' || NUMERORECIBO || '/' || FK_CODIGORECEITAGNRE from GNRE"),
              "T/" + Recibo + "/100099");
    const fs::path Arquivo = Raiz() / C.PastaMes / ("GNRE-001-000000100-100099-" + Recibo + ".xml");
    EXPECT_TRUE(fs::exists(Arquivo)) << Arquivo;
    EXPECT_FALSE(fs::exists(Raiz() / "Temp" / (Recibo + "-pro-rec.xml")));
    ASSERT_TRUE(fs::exists(Pdf));
    const std::string Texto = TextoDoPdf(Pdf);
    EXPECT_NE(Texto.find("0000000000000001"), std::string::npos) << Texto;
    EXPECT_EQ(LeCodigos(Pdf), std::vector<std::string>{"I2/5:" + CodigoBarras});
  }
}

TEST_F(TransmissaoGNRE, LoteNaoGeradoNadaGuarda) {
  Responde({.Caso = "rejeitado", .CodigoLote = 403});
  try {
    Transmite();
    ADD_FAILURE() << "sem exceção";
  } catch (const std::exception& E) {
    EXPECT_EQ(std::string(E.what()).find("Situação 403"), 0u) << E.what();
  }
  EXPECT_EQ(Recebidas(CaminhoRecepcao).size(), 1u);
  EXPECT_EQ(LinhasGNRE(), "0");
  EXPECT_FALSE(fs::exists(Raiz() / "2024-03"));
}

TEST_F(TransmissaoGNRE, ArquivoRemovidoNaoImprime) {
  Sessao.Executa({"insert into GNRE (PK, FK_EMPRESAS, FK_NOTAFISCALSAIDA, FK_CODIGORECEITAGNRE, STATUS, NUMERORECIBO,"
                  " DATARECEBIMENTO) values (5, 1, 1, 100099, 'T', '99', date '2024-03-20')"});
  TRoteiroInteracao Roteiro;
  TForm Dono(nullptr);
  ImprimeGNRE(&Dono, 5);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Arquivo da GNRE não localizado."});
}
