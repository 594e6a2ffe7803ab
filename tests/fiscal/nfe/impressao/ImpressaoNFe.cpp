/*
 * Builds signed notes and a linked DANFE printer for the printout tests, and reads the printed
 * result back. CarregaNota fills a note, signs it, may wrap it in a protocol and then reloads it
 * with the earlier ones, so the tests print documents that passed through the XML reader. Pdf
 * prints to a file in the test's folder and TextoPdf turns a PDF into text that Contem and
 * Ocorrencias can search. ConfereSituacao skips the PDF and looks at the labels of a prepared
 * form.
 */
#include "tests/fiscal/nfe/impressao/ImpressaoNFe.h"

#include <regex>

#include "fiscal/core/Auxiliar.h"

// The length is given because the bytes include zeros, the first of them in ninth place; built
// from the literal alone, the string would end there.
const std::string LogoPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00"
    "\x04\x08\x02\x00\x00\x00\x3c\xaf\xe9\xa7\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\x60\xa0"
    "\x3d\x00\x00\x00\x64\x00\x01\x86\x64\x3c\x35\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    69);

void ImpressaoNFe::SetUp() {
  AmbienteDFe::SetUp();
  TConfiguracoesNFe& C = Componente.Configuracoes();
  C.ArquivoChave = (FPasta / "chave").string();
  UsaCertificado(C, CertificadosTeste().ClientePfx());
  C.Arquivos().AtribuiPathSalvar((FPasta / "docs").string());
  DANFE.AtribuiVEZuNFe(&Componente);
  DANFE.AtribuiTipoDANFE(tiSimplificado);
  DANFE.MostraPreview = false;
}

NotaFiscal& ImpressaoNFe::CarregaNota(int Numero, const std::function<void(TNFe&)>& Ajusta,
                                      const TProtocolo& Protocolo) {
  TNotasFiscais& Notas = Componente.Notas();
  Notas.Limpa();
  NotaFiscal& Nova = Notas.AdicionaNotaNFe();
  PreencheNotaBasica(Nova.NFe);
  Nova.NFe.ide.nNF = Numero;
  Nova.NFe.emit.CNPJCPF = TCertificadosTeste::Cnpj;
  if (Ajusta) Ajusta(Nova.NFe);
  // Signing comes after Ajusta so that the signature covers the final content; a change made later
  // would not match it.
  Nova.Assina();
  // Keeps the text from "<NFe" on, because whatever stands before the root element, such as an XML
  // declaration, may not be nested inside nfeProc.
  const std::string Assinada = Nova.TextoXmlAssinado.substr(Nova.TextoXmlAssinado.find("<NFe"));
  std::string Processada = Assinada;
  if (Protocolo.cStat > 0) {
    const std::string Ambiente = Nova.NFe.ide.tpAmb == taHomologacao ? "2" : "1";
    Processada = "<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">" + Assinada +
                 "<protNFe versao=\"4.00\"><infProt><tpAmb>" + Ambiente +
                 "</tpAmb><verAplic>SP_NFE_PL_009_V4</verAplic><chNFe>" + Nova.PegaNumId() +
                 "</chNFe><dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><nProt>135240000000001</nProt>"
                 "<digVal>abc=</digVal><cStat>" + std::to_string(Protocolo.cStat) + "</cStat><xMotivo>" +
                 Protocolo.xMotivo + "</xMotivo></infProt></protNFe></nfeProc>";
  }
  // The list keeps the XML of each call, so a second call reloads two documents in call order and
  // returns the one at index 1. Nova belongs to the list cleared next and must not be used after
  // that.
  FCarregadas.push_back(Processada);
  Notas.Limpa();
  for (const std::string& Documento : FCarregadas) EXPECT_TRUE(Notas.CarregaXmlNFe(Documento));
  return Notas.PegaItemNFe(Notas.Quantidade() - 1);
}

std::string TextoPdf(const std::string& Arquivo, int Pagina) {
  std::vector<std::string> Argumentos{"pdftotext", "-raw"};
  if (Pagina > 0)
    Argumentos.insert(Argumentos.end(), {"-f", std::to_string(Pagina), "-l", std::to_string(Pagina)});
  Argumentos.insert(Argumentos.end(), {Arquivo, "-"});
  std::string Saida;
  // A failed pdftotext gives a visible marker, so a failed search that prints the text shows why.
  if (Executa(Argumentos, &Saida) != 0) return "(falhou)";
  // With line breaks turned into blanks, a phrase that wraps on the page is still found as one
  // piece.
  return std::regex_replace(Saida, std::regex("\\s+"), " ");
}

std::string Campo(const std::map<std::string, std::string>& Info, const std::string& Nome) {
  const auto I = Info.find(Nome);
  return I == Info.end() ? std::string() : I->second;
}

std::string ImpressaoNFe::Pdf(const std::string& Nome, const TNFe* NFe) {
  DANFE.ConfiguraSaida("", Arquivo(Nome), 1);
  DANFE.ImprimirDANFEPDF(NFe);
  return Arquivo(Nome);
}

Currency Valor(const char* Texto) { return Currency::DeTexto(Texto); }

bool Contem(const std::string& Texto, const std::string& Parte) { return Texto.find(Parte) != std::string::npos; }

// The search resumes one byte after each hit, so overlapping hits count: "aa" occurs twice in
// "aaa".
int Ocorrencias(const std::string& Texto, const std::string& Parte) {
  int N = 0;
  for (size_t P = Texto.find(Parte); P != std::string::npos; P = Texto.find(Parte, P + 1)) ++N;
  return N;
}

// Preenche may overwrite the whole note, so the number and the CNPJ that CarregaNota set before
// calling Ajusta are saved and put back.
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
  // Counts from 1 because the note already has its first item: a Quantidade of 3 adds "ITEM 2" and
  // "ITEM 3", and 1 adds nothing.
  for (int I = 1; I < Quantidade; ++I) AcrescentaItemBasico(N).prod.xProd = "ITEM " + std::to_string(I + 1);
}

std::vector<TNotaDoConjunto> NotasDoConjunto() {
  return {
      {"venda a empresa", Forma(PreencheVendaEmpresa), "CLIENTE & CIA LTDA"},
      {"venda a consumidor", Forma(PreencheVendaConsumidor), "DESTINATÁRIO"},
      {"veículo", Forma(PreencheVendaVeiculo), "DADOS DO PRODUTO / SERVIÇOS"},
      {"combustível", Forma(PreencheVendaCombustivel), "CÁLCULO"},
      {"Simples Nacional", [](TNFe& N) {
         N.emit.CRT = rtSimplesNacional;
         N.det.PegaItem(0).imposto.ICMS.CSOSN = cs102;
       }, "CSOSN / CST"},
  };
}

void ConfereSituacao(const TFormularioRL& Form, const char* Motivo, const char* Tarja) {
  const Rel::TRotulo& RotuloMotivo = Form.Rotulo("rllXmotivo");
  EXPECT_EQ(RotuloMotivo.Visivel, Motivo != nullptr);
  // The text is compared only when one is expected, so a hidden label may hold anything.
  if (Motivo) {
    EXPECT_EQ(RotuloMotivo.Texto, Motivo);
  }
  EXPECT_EQ(Form.Banda("rlbCanceladaDenegada").Visivel, Tarja != nullptr);
  if (Tarja) {
    EXPECT_EQ(Form.Rotulo("RLLCanceladaDenegada").Texto, Tarja);
  }
}
