// The portrait DANFE: what its preparation sets, and its PDF read back with
// poppler and zbar.
#include "fiscal/nfe/impressao/DANFeRLRetrato.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "tests/fiscal/nfe/impressao/ImpressaoNFe.h"

namespace {

class DANFeRetrato : public ImpressaoNFe {
protected:
  void SetUp() override {
    ImpressaoNFe::SetUp();
    DANFE.AtribuiTipoDANFE(tiRetrato);
  }
  // The PDF of the given note, or of the loaded ones.
  std::string Pdf(const std::string& Nome, const TNFe* NFe = nullptr) {
    DANFE.ConfiguraSaida("", Arquivo(Nome), 1);
    DANFE.ImprimirDANFEPDF(NFe);
    return Arquivo(Nome);
  }
  int Paginas(const std::string& Pdf) { return std::stoi(Campo(InfoPdf(Pdf), "Pages")); }
};

Currency Valor(const char* Texto) { return Currency::DeTexto(Texto); }

bool Contem(const std::string& Texto, const std::string& Parte) { return Texto.find(Parte) != std::string::npos; }

int Ocorrencias(const std::string& Texto, const std::string& Parte) {
  int N = 0;
  for (size_t P = Texto.find(Parte); P != std::string::npos; P = Texto.find(Parte, P + 1)) ++N;
  return N;
}

// A shape of the test set on the note being loaded, keeping its number and issuer.
std::function<void(TNFe&)> Forma(void (*Preenche)(TNFe&)) {
  return [Preenche](TNFe& N) {
    const int Numero = N.ide.nNF;
    const std::string Cnpj = N.emit.CNPJCPF;
    Preenche(N);
    N.ide.nNF = Numero;
    N.emit.CNPJCPF = Cnpj;
  };
}

void Itens(TNFe& N, int Quantidade) {
  for (int I = 1; I < Quantidade; ++I) AcrescentaItemBasico(N).prod.xProd = "ITEM " + std::to_string(I + 1);
}

}  // namespace

TEST_F(DANFeRetrato, NotasDoConjuntoDeTesteComChaveEmBarras) {
  const struct {
    const char* Caso;
    std::function<void(TNFe&)> Ajusta;
    const char* Esperado;
  } Casos[] = {
      {"venda a empresa", Forma(PreencheVendaEmpresa), "CLIENTE & CIA LTDA"},
      {"venda a consumidor", Forma(PreencheVendaConsumidor), "DESTINATÁRIO / REMETENTE"},
      {"veículo", Forma(PreencheVendaVeiculo), "DADOS DO PRODUTO / SERVIÇOS"},
      {"combustível", Forma(PreencheVendaCombustivel), "CÁLCULO DO IMPOSTO"},
      {"Simples Nacional", [](TNFe& N) {
         N.emit.CRT = rtSimplesNacional;
         N.det.PegaItem(0).imposto.ICMS.CSOSN = cs102;
       }, "CSOSN / CST"},
  };
  int Numero = 200;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const NotaFiscal& Nota = CarregaNota(++Numero, C.Ajusta);
    const std::string Chave = SomenteDigitos(Nota.NFe.infNFe.Id);
    const std::string Arq = Pdf("conjunto" + std::to_string(Numero) + ".pdf", &Nota.NFe);
    EXPECT_EQ(Campo(InfoPdf(Arq), "Page size").rfind("595.", 0), 0u) << Campo(InfoPdf(Arq), "Page size");
    EXPECT_EQ(LeCodigos(Arq), std::vector<std::string>{"CODE-128:" + Chave});
    const std::string Texto = TextoPdf(Arq);
    for (const std::string& Parte : {std::string("DANFE"), FormataChaveAcessoEspacada(Chave),
                                     "Nº " + NumeroNota(Numero), std::string("fl. 1/1"), std::string(C.Esperado)})
      EXPECT_TRUE(Contem(Texto, Parte)) << Parte << "\n" << Texto;
  }
}

TEST_F(DANFeRetrato, SituacaoDaNota) {
  const struct {
    const char* Caso;
    TdfTipoEmissao Emissao;
    TProtocolo Protocolo;
    bool MarcaCancelada;
    const char* Motivo;  // nullptr: hidden
    const char* Tarja;   // nullptr: no stripe
    bool ProtocoloVisivel;
  } Casos[] = {
      {"sem protocolo", teNormal, {0, ""}, false, "NF-E NÃO ENVIADA PARA SEFAZ", nullptr, false},
      {"sem protocolo em FS-DA", teFSDA, {0, ""}, false, "", nullptr, true},
      {"autorizada", teNormal, {}, false, nullptr, nullptr, true},
      {"cancelada", teNormal, {101, "Cancelamento homologado"}, false, "NF-e CANCELADA", "NF-e CANCELADA", true},
      {"denegada", teNormal, {110, "Uso Denegado"}, false, "NF-e DENEGADA", "NF-e DENEGADA", true},
      {"rejeitada", teNormal, {204, "Rejeicao: Duplicidade"}, false, "Rejeicao: Duplicidade", nullptr, false},
      {"tarja de cancelada", teNormal, {}, true, "NF-e CANCELADA", "NF-e CANCELADA", true},
  };
  TNFe& Nota = CarregaNota(300).NFe;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Nota.ide.tpEmis = C.Emissao;
    Nota.procNFe.cStat = C.Protocolo.cStat;
    Nota.procNFe.xMotivo = C.Protocolo.xMotivo;
    DANFE.MarcaCancelada = C.MarcaCancelada;
    TfrlDANFeRLRetrato Form(DANFE, Nota);
    Form.RLNFe.Prepara();
    const Rel::TRotulo& Motivo = Form.Rotulo("rllXmotivo");
    EXPECT_EQ(Motivo.Visivel, C.Motivo != nullptr);
    if (C.Motivo) {
      EXPECT_EQ(Motivo.Texto, C.Motivo);
    }
    EXPECT_EQ(Form.Banda("rlbCanceladaDenegada").Visivel, C.Tarja != nullptr);
    if (C.Tarja) {
      EXPECT_EQ(Form.Rotulo("RLLCanceladaDenegada").Texto, C.Tarja);
    }
    EXPECT_EQ(Form.Rotulo("rllDadosVariaveis3").Visivel, C.ProtocoloVisivel);
    EXPECT_EQ(Form.Rotulo("rllHomologacao").Texto == "NF-e NÃO PROTOCOLADA NA SEFAZ - SEM VALOR FISCAL",
              C.Protocolo.cStat == 0 && C.Emissao == teNormal);
  }
  DANFE.MarcaCancelada = false;
  // The stripe on every page.
  const NotaFiscal& Denegada = CarregaNota(320, [](TNFe& N) { Itens(N, 90); }, {110, "Uso Denegado"});
  const std::string Arq = Pdf("denegada.pdf", &Denegada.NFe);
  ASSERT_GE(Paginas(Arq), 2);
  for (int P = 1; P <= Paginas(Arq); ++P) {
    SCOPED_TRACE(P);
    EXPECT_EQ(Ocorrencias(TextoPdf(Arq, P), "NF-e DENEGADA"), 2);  // the key area and the stripe
  }
}

TEST_F(DANFeRetrato, ContingenciaFSDAComSegundoCodigo) {
  const NotaFiscal& Nota = CarregaNota(400, [](TNFe& N) {
    N.ide.tpEmis = teFSDA;
    N.ide.dhCont = EncodeDate(2024, 3, 15) + EncodeTime(9, 0, 0, 0);
    N.ide.xJust = "FALHA DE COMUNICACAO COM A SEFAZ";
  }, {0, ""});
  const std::string Chave = SomenteDigitos(Nota.NFe.infNFe.Id);
  const std::string Contingencia = TVEZuNFe::MontaChaveContingencia(Nota.NFe);
  ASSERT_EQ(Contingencia.size(), 36u);
  const std::string Arq = Pdf("fsda.pdf", &Nota.NFe);
  std::vector<std::string> Codigos = LeCodigos(Arq);
  std::sort(Codigos.begin(), Codigos.end());
  std::vector<std::string> Esperados = {"CODE-128:" + Chave, "CODE-128:" + Contingencia};
  std::sort(Esperados.begin(), Esperados.end());
  EXPECT_EQ(Codigos, Esperados);
  const std::string Texto = TextoPdf(Arq);
  for (const std::string& Parte :
       {std::string("DADOS DA NF-E ") + FormataChaveAcessoEspacada(Contingencia),
        std::string("DANFE em Contingência - Impresso em decorrência de problemas técnicos"),
        std::string("Data / Hora da entrada em contingência: 15/03/2024 09:00:00 Motivo contingência: FALHA DE")})
    EXPECT_TRUE(Contem(Texto, Parte)) << Parte << "\n" << Texto;
  EXPECT_FALSE(Contem(Texto, "Consulta de autenticidade"));
}
