// The GNRE guide of a transmitted invoice on the operations form over the
// real module: the state's rules asked, the lot sent over HTTPS (test CA,
// client certificate) to a fake portal, the guide stored, its processed
// result filed under the month of the reception and printed to PDF; the
// GNRE forms typed through their boxes over the same portal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "fiscal/core/DFeUtil.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/Valor.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/Programa.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "platform/xml/EsquemaXml.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/fiscal/gnre/MensagensGNRE.h"
#include "tests/forms/CadastrosPeloProvedor.h"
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
  explicit TransmissaoGNRE(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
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

namespace {

using DriverGNRE = TDriverSemJanela;

// The GNRE forms over the fake portal, invoice 1 transmitted with its three amounts.
class TelasGNRE : public TransmissaoGNRE {
protected:
  explicit TelasGNRE(TTransporte Transporte = TTransporte::Padrao) : TransmissaoGNRE(Transporte) {}
  void SetUp() override {
    TransmissaoGNRE::SetUp();
    Sessao.Executa({"update NOTAFISCALSAIDA set STATUSNOTA = 'T', VALORICMSSUBSTTRIB = 150.25,"
                    " VALORICMSINTERESTUFDESTINO = 20.10, VALORFCPUFDESTINO = 5.05 where PK = 1"});
    Responde({.Caso = "gerada"});
  }
  std::unique_ptr<TTelaGenerica> Abre(const char* Classe) {
    std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(nullptr, TelaDaClasse(Classe)));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  static TControl& Controle(TTelaGenerica& Tela, const std::string& Nome) {
    return dynamic_cast<TControl&>(*Tela.FindComponent(Nome));
  }
  static void Digita(TTelaGenerica& Tela, const std::string& Caixa, const std::string& Texto, const char* Destino) {
    auto* C = dynamic_cast<TWinControl*>(Tela.FindComponent(Caixa));
    Tela.FocusControl(C);
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C)) Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
    DriverGNRE::Digita(Texto);
    Tela.FocusControl(dynamic_cast<TWinControl*>(Tela.FindComponent(Destino)));
  }
  // Series 1 and invoice 100 chosen.
  std::unique_ptr<TTelaGenerica> AbreEmissao() {
    auto Tela = Abre("TSelEmissaoGNRE");
    Digita(*Tela, "DbLCBSerieNota", "1", "DbLCBNFe");
    Digita(*Tela, "DbLCBNFe", "100", "DbLCBSerieNota");
    EXPECT_EQ(Tela->DataSet().FieldByName("FK_NotaFiscalSaida").AsInteger(), 1);
    return Tela;
  }
  static std::string Campo(TTelaGenerica& Tela, const std::string& Nome) {
    return Tela.DataSet().FieldByName(Nome).AsString();
  }
  static double Valor(TTelaGenerica& Tela, const std::string& Nome) {
    return Tela.DataSet().FieldByName(Nome).AsFloat();
  }
};

}  // namespace

TEST_F(TelasGNRE, TresGuiasNaOrdemEGruposLimpos) {
  auto Tela = AbreEmissao();
  for (const char* Grupo : {"ST", "DIFAL", "FCP"}) {
    EXPECT_FALSE(Controle(*Tela, std::string("DBEDValor") + Grupo).Enabled()) << Grupo;
    DriverGNRE::Clica(Controle(*Tela, std::string("DBCKEmite") + Grupo));
    EXPECT_TRUE(Controle(*Tela, std::string("DBEDValor") + Grupo).Enabled()) << Grupo;
  }
  EXPECT_EQ(Valor(*Tela, "ValorST"), 150.25);
  EXPECT_EQ(Valor(*Tela, "ValorDIFAL"), 20.10);
  EXPECT_EQ(Valor(*Tela, "ValorFCP"), 5.05);
  EXPECT_EQ(Campo(*Tela, "ReceitaST") + "/" + Campo(*Tela, "ReceitaDIFAL") + "/" + Campo(*Tela, "ReceitaFCP"),
            "100099/100102/100129");
  EXPECT_EQ(Tela->DataSet().FieldByName("ReferenciaFCP").AsDateTime(), EncodeDate(2024, 3, 5));
  Impressao.DisparaEspera();
  for (int Guia = 0; Guia < 3; ++Guia) {
    Impressao.ImprimeNoArquivo((Pasta / ("guia" + std::to_string(Guia) + ".pdf")).string());
    Impressao.Driver.QuandoAbrir([](TCustomForm&) {});  // the log
  }
  DriverGNRE::Clica(Controle(*Tela, "BtnConfirma"));
  const auto Lotes = Recebidas(CaminhoRecepcao);
  ASSERT_EQ(Lotes.size(), 3u);
  const char* Receitas[] = {"100099", "100102", "100129"};
  for (size_t I = 0; I < 3; ++I) {
    const std::string Lote = ConteudoSemCaixa(Lotes[I].Corpo, "gnreDadosMsg").value_or("");
    EXPECT_NE(Lote.find(std::string(">") + Receitas[I] + "<"), std::string::npos) << Lote;
    std::string Erros;
    EXPECT_TRUE(ValidaXmlPorEsquema(Lote, std::string(KV_ESQUEMAS_GNRE) + "/v2/lote_gnre_v2.00.xsd", Erros)) << Erros;
  }
  EXPECT_EQ(Sessao.Valor("select list(FK_CODIGORECEITAGNRE, ',') from (select FK_CODIGORECEITAGNRE from GNRE"
                         " order by PK)"),
            "100099,100102,100129");
  EXPECT_TRUE(Tela->DataSet().FieldByName("FK_NotaFiscalSaida").IsNull());
  for (const char* Grupo : {"ST", "DIFAL", "FCP"}) {
    EXPECT_EQ(Campo(*Tela, std::string("Emite") + Grupo), "N") << Grupo;
    EXPECT_FALSE(Controle(*Tela, std::string("DBEDValor") + Grupo).Enabled()) << Grupo;
    EXPECT_TRUE(Controle(*Tela, std::string("DBCKEmite") + Grupo).Enabled()) << Grupo;
  }
}

// The portal does not generate the guide: nothing stored, the form emptied all the same.
TEST_F(TelasGNRE, GuiaNaoGeradaEsvaziaOFormulario) {
  AbrePortal();
  Responde({.Caso = "rejeitado", .CodigoLote = 403});
  auto Tela = AbreEmissao();
  DriverGNRE::Clica(Controle(*Tela, "DBCKEmiteST"));
  Impressao.DisparaEspera();
  Impressao.Driver.QuandoAbrir([](TCustomForm&) {});  // the log
  try {
    DriverGNRE::Clica(Controle(*Tela, "BtnConfirma"));
  } catch (const std::exception& E) {
    EXPECT_EQ(std::string(E.what()).find("Situação 403"), 0u) << E.what();
  }
  EXPECT_EQ(Recebidas(CaminhoRecepcao).size(), 1u);
  EXPECT_EQ(LinhasGNRE(), "0");
  EXPECT_TRUE(Tela->DataSet().FieldByName("FK_NotaFiscalSaida").IsNull());
  EXPECT_EQ(Campo(*Tela, "EmiteST"), "N");
  EXPECT_FALSE(Controle(*Tela, "DBEDValorST").Enabled());
}

TEST_F(TelasGNRE, DesmarcarDifalLimpaSoDifal) {
  auto Tela = AbreEmissao();
  DriverGNRE::Clica(Controle(*Tela, "DBCKEmiteST"));
  DriverGNRE::Clica(Controle(*Tela, "DBCKEmiteDIFAL"));
  DriverGNRE::Clica(Controle(*Tela, "DBCKEmiteDIFAL"));
  EXPECT_EQ(Valor(*Tela, "ValorDIFAL"), 0);
  EXPECT_EQ(Campo(*Tela, "ReceitaDIFAL") + "/" + Campo(*Tela, "VencimentoDIFAL") + "/" + Campo(*Tela, "ParcelaDIFAL"),
            "//0");
  EXPECT_FALSE(Controle(*Tela, "DBEDValorDIFAL").Enabled());
  EXPECT_EQ(Valor(*Tela, "ValorST"), 150.25);
  EXPECT_EQ(Campo(*Tela, "ReceitaST") + "/" + Campo(*Tela, "ParcelaST"), "100099/1");
  // FCP fills whatever DIFAL shows.
  DriverGNRE::Clica(Controle(*Tela, "DBCKEmiteFCP"));
  EXPECT_EQ(Valor(*Tela, "ValorFCP"), 5.05);
  EXPECT_EQ(Campo(*Tela, "ReceitaFCP"), "100129");
  EXPECT_EQ(Tela->DataSet().FieldByName("VencimentoFCP").AsDateTime(), Date());
}

TEST_F(TelasGNRE, DatasPassadasRecusadas) {
  const struct {
    const char* Campo;
    int Dias;
    const char* Mensagem;
  } Casos[] = {{"VencimentoST", -1, "A data de vencimento deve ser igual ou maior que a data atual."},
               {"PagamentoST", -1, "A data de pagamento deve ser igual ou maior que a data atual."},
               {"VencimentoST", 0, nullptr},
               {"PagamentoST", 1, nullptr}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Campo) + " " + std::to_string(Caso.Dias));
    TRoteiroInteracao Roteiro;
    auto Tela = AbreEmissao();
    DriverGNRE::Clica(Controle(*Tela, "DBCKEmiteST"));
    const std::string Edit = std::string("DBED") + Caso.Campo;
    Digita(*Tela, Edit, FormatDateTime("dd/mm/yyyy", Date() + Caso.Dias), "DBEDValorST");
    if (Caso.Mensagem) {
      EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{Caso.Mensagem});
      EXPECT_EQ(Tela->ActiveControl(), Tela->FindComponent(Edit));
    } else {
      EXPECT_TRUE(Roteiro.Textos().empty());
      EXPECT_EQ(Tela->ActiveControl(), Tela->FindComponent("DBEDValorST"));
    }
  }
}

TEST_F(TelasGNRE, ListaDasGuiasComStatus) {
  const std::pair<const char*, const char*> Casos[] = {
      {"N", "Não Transmitida"}, {"T", "Transmitida"}, {"C", "Nota Cancelada"}, {"X", ""}};
  for (const auto& [Status, Texto] : Casos) {
    SCOPED_TRACE(Status);
    Sessao.Executa({"delete from GNRE",
                    std::string("insert into GNRE (PK, FK_EMPRESAS, FK_NOTAFISCALSAIDA, FK_CODIGORECEITAGNRE, STATUS,"
                                " NUMERORECIBO, VALOR) values (5, 1, 1, 100099, '") +
                        Status + "', '10', 150.25)"});
    auto Tela = Abre("TCadGNRE");
    EXPECT_EQ(Campo(*Tela, "CalcDescrStatus"), Texto);
    EXPECT_EQ(Campo(*Tela, "CodigoReceita") + " " + Campo(*Tela, "NomeCliente"), "100099 FULANO DE TAL");
    for (const char* Botao : {"BtnInclue", "BtnAltera", "BtnExclue"}) EXPECT_EQ(Tela->FindComponent(Botao), nullptr);
  }
  // The current guide printed: its file is missing.
  auto Tela = Abre("TCadGNRE");
  TRoteiroInteracao Roteiro;
  DriverGNRE::Clica(Controle(*Tela, "BtnImprime"));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Arquivo da GNRE não localizado."});
}

TEST_F(TelasGNRE, ConfiguracaoDaUFPelaReceitaDigitada) {
  auto Tela = Abre("TConsultaConfigUFGNRE");
  EXPECT_EQ(Campo(*Tela, "Receita"), "100099");
  Digita(*Tela, "DbLCBUF", "PE", "EdReceita");
  Impressao.DisparaEspera();
  Impressao.Driver.QuandoAbrir([](TCustomForm&) {});  // the log
  DriverGNRE::Clica(Controle(*Tela, "BtnConfirma"));
  const auto Pedidos = Recebidas(CaminhoConfigUF);
  ASSERT_EQ(Pedidos.size(), 1u);
  const std::string Corpo = ConteudoSemCaixa(Pedidos[0].Corpo, "gnreDadosMsg").value_or(Pedidos[0].Corpo);
  EXPECT_NE(Corpo.find(">PE<"), std::string::npos) << Corpo;
  EXPECT_NE(Corpo.find(">100099<"), std::string::npos) << Corpo;
}

namespace {

// The same forms with the server on 127.0.0.1.
class TelasGNRETcp : public TelasGNRE {
protected:
  TelasGNRETcp() : TelasGNRE(TTransporte::Tcp) {}
};

}  // namespace

// An interstate invoice with ICMS-ST: its guide issued on the form over TCP,
// the lot valid against the official schema, the printed barcode the one
// of the filed result.
TEST_F(TelasGNRETcp, GuiaDaSubstituicaoPeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  // The invoice's customer made through its registration's provider.
  const int Cliente = NovoCliente("77", "DESTINATARIO PE");
  Sessao.Executa({"update NOTAFISCALSAIDA set FK_ENTIDADES = " + std::to_string(Cliente) +
                  ", NOMECLIENTE = 'DESTINATARIO PE' where PK = 1"});
  auto Tela = AbreEmissao();
  EXPECT_EQ(dynamic_cast<TEdit&>(*Tela->FindComponent("EdBNFe")).Text(), "DESTINATARIO PE");
  DriverGNRE::Clica(Controle(*Tela, "DBCKEmiteST"));
  const std::string Pdf = (Pasta / "guia.pdf").string();
  Impressao.DisparaEspera();
  Impressao.ImprimeNoArquivo(Pdf);
  Impressao.Driver.QuandoAbrir([](TCustomForm&) {});  // the log
  DriverGNRE::Clica(Controle(*Tela, "BtnConfirma"));
  const auto Lotes = Recebidas(CaminhoRecepcao);
  ASSERT_EQ(Lotes.size(), 1u) << (Impressao.Mensagens().empty() ? "" : Impressao.Mensagens().back()) << " "
                              << (Tela->ActiveControl() ? Tela->ActiveControl()->Name() : "");
  const fs::path ArquivoLote = Pasta / "lote.xml";
  std::ofstream(ArquivoLote) << ConteudoSemCaixa(Lotes[0].Corpo, "gnreDadosMsg").value_or("");
  EXPECT_EQ(Executa({"xmllint", "--noout", "--schema", std::string(KV_ESQUEMAS_GNRE) + "/v2/lote_gnre_v2.00.xsd",
                     ArquivoLote.string()}),
            0);
  EXPECT_EQ(Sessao.Valor("select STATUS || '/' || NUMERORECIBO || '/' || VALOR from GNRE"), "T/" + Recibo + "/150.25");
  const fs::path Arquivo = Raiz() / "2024-03" / ("GNRE-001-000000100-100099-" + Recibo + ".xml");
  std::ifstream Lido(Arquivo);
  const std::string Filed((std::istreambuf_iterator<char>(Lido)), std::istreambuf_iterator<char>());
  EXPECT_NE(Filed.find("<ns1:codigoBarras>" + CodigoBarras + "</ns1:codigoBarras>"), std::string::npos) << Filed;
  ASSERT_TRUE(fs::exists(Pdf));
  EXPECT_EQ(LeCodigos(Pdf), std::vector<std::string>{"I2/5:" + CodigoBarras});
}
