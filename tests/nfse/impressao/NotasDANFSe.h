#pragma once
// What the DANFSe tests share: a component whose providers are the test
// family under the providers the layouts tell apart, the DANFSe linked to
// it writing into a temporary folder, and a filled note.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/impressao/NFSeDANFSeRL.h"
#include "tests/nfse/comum/ProvedorTeste.h"
#include "tests/platform/report/Ferramentas.h"

namespace NFSe {

// A note of number Numero, emitted on 02/05/2024 at 14:30, of 1.234,56.
void PreencheNota(TNFSe& N, const std::string& Numero);

// pdftotext's words of every page joined by single blanks.
std::string TextoDoPdf(const std::string& Arquivo);

inline bool Contem(const std::string& Texto, const std::string& Parte) {
  return Texto.find(Parte) != std::string::npos;
}

// A change of the note or of the DANFSe before printing.
using TPrepara = std::function<void(TNFSe&, TVEZuNFSeXDANFSeRL&)>;

class DANFSeTeste : public testing::Test {
protected:
  void SetUp() override;

  // The configured provider, created.
  IVEZuNFSeXProvider& Provedor(TnfseProvedor Provedor);
  TNFSe& NovaNota(const std::string& Numero);
  // The note's DANFSe as a PDF file; its name.
  std::string Pdf(const TNFSe& N);
  std::string Texto(const TNFSe& N) { return TextoDoPdf(Pdf(N)); }
  // The note's page as a PNG beside the test program.
  void GravaPng(const TNFSe& N, const std::string& Nome);

  TPastaTemporaria Pasta;
  TRoteiroTeste Roteiro;
  TRegistroProvedores Registro;
  std::unique_ptr<TVEZuNFSeX> C;
  TVEZuNFSeXDANFSeRL Impressao;
};

}  // namespace NFSe
