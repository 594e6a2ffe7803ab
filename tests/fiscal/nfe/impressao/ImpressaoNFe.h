#pragma once
// What the NF-e printout tests share: a component with the test company's
// certificate and the printer linked to it, notes of the NF-e test set
// signed and loaded back with their protocols, and a small logo.
#include <functional>
#include <string>
#include <vector>

#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "fiscal/nfe/impressao/FormularioRL.h"
#include "fiscal/nfe/impressao/NFeDANFeRL.h"
#include "tests/fiscal/core/AmbienteDFe.h"
#include "tests/fiscal/nfe/NotasTeste.h"
#include "tests/platform/report/Ferramentas.h"

std::string Campo(const std::map<std::string, std::string>& Info, const std::string& Nome);

// An 8 x 4 black PNG.
extern const std::string LogoPng;

struct TProtocolo {
  int cStat = 100;  // 0: the note is loaded without a protocol
  std::string xMotivo = "Autorizado o uso da NF-e";
};

class ImpressaoNFe : public AmbienteDFe {
protected:
  void SetUp() override;

  // A sale of the test set (PreencheNotaBasica) numbered Numero, changed by
  // Ajusta, signed and loaded back with its protocol after the notes loaded
  // before it; the notes are loaded anew, so earlier answers no longer hold.
  NotaFiscal& CarregaNota(int Numero, const std::function<void(TNFe&)>& Ajusta = {},
                          const TProtocolo& Protocolo = {});
  std::string Arquivo(const std::string& Nome) const { return (FPasta / Nome).string(); }
  // The DANFE of the given note, or of the loaded ones, as a PDF of that name.
  std::string Pdf(const std::string& Nome, const TNFe* NFe = nullptr);
  static int Paginas(const std::string& Pdf) { return std::stoi(Campo(InfoPdf(Pdf), "Pages")); }

  FusoDosEstados Fuso;
  TVEZuNFe Componente;
  TVEZuNFeDANFeRL DANFE;

private:
  std::vector<std::string> FCarregadas;  // the documents loaded so far
};

// pdftotext's text of a page (0: all), its runs of blanks made one blank.
std::string TextoPdf(const std::string& Arquivo, int Pagina = 0);
std::string Campo(const std::map<std::string, std::string>& Info, const std::string& Nome);

Currency Valor(const char* Texto);
bool Contem(const std::string& Texto, const std::string& Parte);
int Ocorrencias(const std::string& Texto, const std::string& Parte);
// A shape of the test set on the note being loaded, keeping its number and issuer.
std::function<void(TNFe&)> Forma(void (*Preenche)(TNFe&));
// Items up to Quantidade, the added ones named "ITEM 2" on.
void Itens(TNFe& N, int Quantidade);

// The status in the key area and the stripe of a prepared DANFE; nullptr:
// hidden.
void ConfereSituacao(const TFormularioRL& Form, const char* Motivo, const char* Tarja);

// The notes of the test set the DANFE layouts print, each with a text its
// printout shows.
struct TNotaDoConjunto {
  const char* Caso;
  std::function<void(TNFe&)> Ajusta;
  const char* Esperado;
};
std::vector<TNotaDoConjunto> NotasDoConjunto();
