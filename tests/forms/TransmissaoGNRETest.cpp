// The GNRE guide of a transmitted invoice on the operations form over the
// real module: the state's rules asked, the lot sent over HTTPS (test CA,
// client certificate) to a fake portal, the guide stored, its processed
// result filed under the month of the reception and printed to PDF; the
// GNRE forms typed through their boxes over the same portal; over TCP, the
// guide of an ICMS-ST invoice made on the invoice form and authorised by a
// fake NF-e authority.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/nfe/NFeWebServices.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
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
#include "tests/fiscal/core/EsquemaXml.h"
#include "tests/fiscal/gnre/MensagensGNRE.h"
#include "tests/fiscal/nfe/RespostasSefaz.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/DanfeEmPdf.h"
#include "tests/forms/NotaNFeTeste.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/server/comum/BancoTeste.h"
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

using DriverGNRETcp = TDriverSemJanela;

// The server on 127.0.0.1; the invoice of the guide is made on the invoice
// form: operation 20 (a sale with ST, nature 6.403 for every place), series
// 1 numbered in sequence, price table 30; ICMS 7% from SP to PE and 18%
// inside PE.
class TelasGNRETcp : public TelasGNRE {
protected:
  TelasGNRETcp() : TelasGNRE(TTransporte::Tcp) {}
  void SetUp() override {
    TransmissaoGNRE::SetUp();
    Responde({.Caso = "gerada"});
    Sessao.Executa({
        "alter sequence G_PRODUTOS restart with 100",
        "alter sequence G_GRADEPRODUTO restart with 100",
        "alter sequence G_NOTAFISCALSAIDA restart with 100",
        "alter sequence G_ENDERECOSNFSAIDA restart with 100",
        "alter sequence G_ITENSNOTAFISCALSAIDA restart with 100",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (5, 1, 'UNI',"
        " 'Unidade', 'N')",
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (90, '3208.10.10', 'TINTAS')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, FATURAMENTO, INCORPORANOTOTAL)"
        " values (61, 1, '6.403', 'VENDA COM ST', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, CALCULAICMS, CALCULAICMSSUBSTTRIB, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'S', 'S', 61, 61, 61, 61, 61, 61, 61)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "update SERIENOTA set DESCRICAO = 'SERIE 1', SEQUENCIAL = 'S',"
        " FK_CONFIGURACAOFORMULARIOS = 1, ATIVO = 'S' where PK = 1",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS, ATIVO)"
        " values (30, 30, 'VAREJO', 1, 'S')",
        "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 7 where FK_ESTADOORIGEM = 35 and FK_ESTADODESTINO = 26",
        "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 18 where FK_ESTADOORIGEM = 26 and FK_ESTADODESTINO = 26",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, NOTASAIDASEMPEDIDO = 'S',"
        " EDITAQUANTIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'S', FK_TIPOCALCULOICMSDEFAULT = 1 where FK_EMPRESAS = 1",
    });
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "30");
    GravaIniCliente("Client", "SerieNota", "1");
    fs::create_directory_symlink(KV_ESQUEMAS_NFE, Pasta / "esquemas" / "NF-e");
    Sessao.Executa({"update CONFIGURACAOFATURAMENTO set DIRETORIONFEARQUIVOSXML = '" + (Pasta / "xml").string() +
                    "' where FK_EMPRESAS = 1"});
  }
  void TearDown() override {
    RotinasNotaSaida() = {};
    fs::remove(TVEZuNFe().Configuracoes().Arquivos().IniServicos());
    TelasGNRE::TearDown();
  }

  // The access key the invoice's NF-e gets when built, kept by the invoice
  // so that the transmission builds the same one.
  static std::string ChaveDaNotaGNRE(int Nota) {
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.AbreNotaFiscal(Nota);
    Form.PreencheNFe();
    NotaFiscal& NFe = Form.NFe.Notas().PegaItemNFe(0);
    NFe.GeraXml();
    return NFe.PegaNumId();
  }

  // The invoice sent by the NF-e transmission routine to a fake state
  // authority (and a fake SVC-AN) that authorises it.
  void TransmiteNota(int Nota) {
    const std::string Chave = ChaveDaNotaGNRE(Nota);
    Sessao.Executa({"update NOTAFISCALSAIDA set CHAVENFE = '" + Chave + "' where PK = " + std::to_string(Nota)});
    const TCertificadosTeste& T = CertificadosTeste();
    const TServicoFalso::TTls Tls{T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()};
    Sefaz = std::make_unique<TServicoFalso>(Tls);
    SvcAn = std::make_unique<TServicoFalso>(Tls);
    Sefaz->Responde("POST", CaminhoStatus, "", {200, Envelope("nfeResultMsg", RetornoStatus(107, "4.00", 35))});
    SvcAn->Responde("POST", CaminhoStatus, "", {200, Envelope("nfeResultMsg", RetornoStatus(107, "4.00", 91))});
    Sefaz->Responde("POST", CaminhoLote, "",
                    {200, Envelope("nfeResultMsg",
                                   RetornoLote(103, "<infRec><nRec>" + NumeroRecibo + "</nRec><tMed>1</tMed></infRec>"))});
    Sefaz->Responde("POST", CaminhoRecibo, "",
                    {200, Envelope("nfeResultMsg", RetornoRecibo(104, Protocolo(Chave, 100, "ZGln")))});
    std::ofstream(TVEZuNFe().Configuracoes().Arquivos().IniServicos())
        << TabelaServicosNFe(Sefaz->Url(""), SvcAn->Url(""));
    TDriverSemJanela Janelas;
    Janelas.QuandoAbrir([](TCustomForm&) { DriverGNRETcp::Pressiona(Teclas::VK_ESCAPE); });  // the log
    TForm Dono(nullptr);
    EXPECT_TRUE(TransmiteNFe(&Dono, Nota, teNormal, false));
    size_t Lotes = 0;
    for (const TRequisicaoRecebida& R : Sefaz->Recebidas()) {
      if (R.Caminho != CaminhoLote) continue;
      ++Lotes;
      const std::string Lote = ConteudoSemCaixa(R.Corpo, "nfeDadosMsg").value_or("");
      EXPECT_EQ(ValidaContraEsquema(Lote, "enviNFe_v4.00.xsd"), "");
      // The ST of the item as the rules made it.
      EXPECT_NE(Lote.find("<vBCST>1400.00</vBCST>"), std::string::npos) << Lote;
      EXPECT_NE(Lote.find("<vICMSST>182.00</vICMSST>"), std::string::npos) << Lote;
    }
    EXPECT_EQ(Lotes, 1u);
  }

  std::unique_ptr<TServicoFalso> Sefaz, SvcAn;

  // The text typed into the edit (or lookup) of that name, left with Tab.
  static void DigitaNaNota(TComponent& Raiz, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverGNRETcp::Procura<TWinControl>(Raiz, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    DriverGNRETcp::Clica(*C);
    if (auto* E = dynamic_cast<TCustomEdit*>(C)) E->SelectAll();
    DriverGNRETcp::Digita(Texto);
    DriverGNRETcp::Pressiona(Teclas::VK_TAB);
  }
  static void ClicaNaNota(TComponent& Raiz, const std::string& Botao) {
    auto* B = DriverGNRETcp::Procura<TControl>(Raiz, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    DriverGNRETcp::Clica(*B);
  }

  // Customer 77 of Recife, one product of 1.000,00 with CST 10 and an IVA of
  // 40%, on a new invoice saved through the server; answers its key.
  int NotaComST() {
    // The postal-code base the billing municipality's lookup reads.
    Sessao.ConfiguraCorreio({TabelaLocaisCorreio, "insert into CEP_LOC values (2611606, 'RECIFE', 'PE', 'M')"});
    const int Cliente = NovoCliente("77", "DESTINATARIO PE", {{"FK_PAISES", "1"}, {"CNPJ", "11.222.333/0001-81"},
                                                              {"INSCRICAOESTADUAL", "0321418-40"}});
    Sessao.Executa({"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, ENDERECO, NUMERO,"
                    " BAIRRO, CIDADE, CEP, CODIGOMUNICIPIO) values (770, " +
                    std::to_string(Cliente) + ", 2, 26, 'RUA DO SOL', '5', 'BOA VISTA', 'RECIFE', '50060-000', 2611606)"});
    const int Produto = NovoProduto("ST1", "TINTA", {{"FK_UNIDADEESTOQUE", "5"}, {"FK_UNIDADESAIDA", "5"},
                                                     {"FK_SITUACAOTRIBUTARIAICMS", "2"}, {"FK_CLASSIFICACAOFISCALIPI", "90"},
                                                     {"FK_ORIGEMMERCADORIA", "1"}, {"FK_SITUACAOTRIBUTARIAIPI", "1"},
                                                     {"FK_TIPOCALCULOPISCOFINS", "1"}, {"FK_SITUACAOTRIBUTARIAPIS", "1"},
                                                     {"FK_SITUACAOTRIBUTARIACOFINS", "1"},
                                                     {"ALIQUOTAICMS", "18"}, {"MARGEMSUBSTRIBUTARIA", "40"}});
    Sessao.Executa({"insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) select next value for"
                    " G_PRECOVENDA, FK_PRODUTOS, 30, 1000 from GRADEPRODUTO where PK = " +
                    std::to_string(Produto)});
    const std::string Antes = Sessao.Valor("select coalesce(max(PK), 0) from NOTAFISCALSAIDA");
    TDriverSemJanela Janelas;
    TRoteiroInteracao Roteiro;
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
      ClicaNaNota(Tela, "BtnInclue");
      TWinControl* Campo = Tela.ControleDoCampo("FK_ENTIDADES");
      ASSERT_NE(Campo, nullptr);
      DigitaNaNota(Tela, Campo->Name(), "77");
      auto* Itens = DriverGNRETcp::Procura<TTabSheet>(Tela, "TSItens");
      ASSERT_NE(Itens, nullptr);
      Itens->PageControl()->SetActivePage(Itens);
      ClicaNaNota(Tela, "BtnInclueItensNota");
      DigitaNaNota(Tela, "DbLCBCodProduto", "ST1");
      DigitaNaNota(Tela, "DbENQuantidadeItem", "1");
      ClicaNaNota(Tela, "BtnGravaItensNota");
      if (Tela.cdsItensNotaFiscalSaida.EmEdicao()) ClicaNaNota(Tela, "BtnCancelaItensNota");
      ClicaNaNota(Tela, "BtnGrava");
      EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
      if (Tela.Barra().Modo() == 1) {
        Roteiro.Responde("Sim");
        ClicaNaNota(Tela, "BtnCancela");
      }
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    EXPECT_TRUE(Abriu);
    return std::stoi(Sessao.Valor("select coalesce(max(PK), 0) from NOTAFISCALSAIDA where PK > " + Antes));
  }
};

}  // namespace

// An interstate invoice with ICMS-ST made on the invoice form, its ST by the
// item's tax rules, transmitted and authorised: its guide issued on the GNRE
// form over TCP, the lot valid against the official schema, the printed
// barcode the one of the filed result.
TEST_F(TelasGNRETcp, GuiaDaSubstituicaoPeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  const int Nota = NotaComST();
  ASSERT_NE(Nota, 0);
  const std::string N = std::to_string(Nota);
  // Own ICMS 7% of 1.000,00; ST base 1.400,00 at 18% less the own ICMS.
  EXPECT_EQ(Sessao.Linhas("select BASEICMS, VALORICMS, IVASUBSTTRIB, BASEICMSSUBSTTRIB, ALIQUOTAICMSSUBSTTRIB,"
                          " VALORICMSSUBSTTRIB from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " + N),
            (TLinhas{{"1000.00", "70.00", "40.0000", "1400.00", "18.00", "182.00"}}));
  EXPECT_EQ(Sessao.Linhas("select VALORICMSSUBSTTRIB, TOTALNOTASAIDA from NOTAFISCALSAIDA where PK = " + N),
            (TLinhas{{"182.00", "1182.00"}}));
  const std::string Numero = Sessao.Valor("select CODIGONOTA from NOTAFISCALSAIDA where PK = " + N);
  TransmiteNota(Nota);
  EXPECT_EQ(Sessao.Valor("select STATUSNOTA || '/' || PROTOCOLONFE from NOTAFISCALSAIDA where PK = " + N),
            "T/135240000000001");
  auto Tela = Abre("TSelEmissaoGNRE");
  Digita(*Tela, "DbLCBSerieNota", "1", "DbLCBNFe");
  Digita(*Tela, "DbLCBNFe", Numero, "DbLCBSerieNota");
  ASSERT_EQ(Tela->DataSet().FieldByName("FK_NotaFiscalSaida").AsInteger(), Nota);
  DriverGNRE::Clica(Controle(*Tela, "DBCKEmiteST"));
  EXPECT_EQ(Valor(*Tela, "ValorST"), 182);
  const std::string Pdf = (Pasta / "guia.pdf").string();
  Impressao.DisparaEspera();
  Impressao.ImprimeNoArquivo(Pdf);
  Impressao.Driver.QuandoAbrir([](TCustomForm&) {});  // the log
  DriverGNRE::Clica(Controle(*Tela, "BtnConfirma"));
  const auto Lotes = Recebidas(CaminhoRecepcao);
  ASSERT_EQ(Lotes.size(), 1u) << (Impressao.Mensagens().empty() ? "" : Impressao.Mensagens().back()) << " "
                              << (Tela->ActiveControl() ? Tela->ActiveControl()->Name() : "");
  const std::string Lote = ConteudoSemCaixa(Lotes[0].Corpo, "gnreDadosMsg").value_or("");
  const fs::path ArquivoLote = Pasta / "lote.xml";
  std::ofstream(ArquivoLote) << Lote;
  EXPECT_EQ(Executa({"xmllint", "--noout", "--schema", std::string(KV_ESQUEMAS_GNRE) + "/v2/lote_gnre_v2.00.xsd",
                     ArquivoLote.string()}),
            0);
  EXPECT_NE(Lote.find("<valorGNRE>182.00</valorGNRE>"), std::string::npos) << Lote;
  EXPECT_EQ(Sessao.Valor("select STATUS || '/' || NUMERORECIBO || '/' || VALOR from GNRE where FK_NOTAFISCALSAIDA = " +
                         N),
            "T/" + Recibo + "/182.00");
  char NumeroGuia[16];
  std::snprintf(NumeroGuia, sizeof NumeroGuia, "%09d", std::stoi(Numero));
  const fs::path Arquivo = Raiz() / "2024-03" / ("GNRE-001-" + std::string(NumeroGuia) + "-100099-" + Recibo + ".xml");
  std::ifstream Lido(Arquivo);
  const std::string Filed((std::istreambuf_iterator<char>(Lido)), std::istreambuf_iterator<char>());
  EXPECT_NE(Filed.find("<ns1:codigoBarras>" + CodigoBarras + "</ns1:codigoBarras>"), std::string::npos) << Arquivo;
  ASSERT_TRUE(fs::exists(Pdf));
  EXPECT_EQ(LeCodigos(Pdf), std::vector<std::string>{"I2/5:" + CodigoBarras});
}
