#pragma once
// The base form of the DANFE layouts: the note it prints, the printer whose
// options it reads, and the class operations that print notes as one job or
// write them as one PDF.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "fiscal/nfe/impressao/FormularioRL.h"

class TfrlDANFeRL;

// A layout of the DANFE: creates its form for a note.
using TClasseDANFeRL = std::unique_ptr<TfrlDANFeRL> (*)(TVEZuNFeDANFeRL& Componente, const TNFe& NFe);

class TfrlDANFeRL : public TFormularioRL {
public:
  TfrlDANFeRL(TVEZuNFeDANFeRL& Componente, const TNFe& NFe);  // FormCreate

  Rel::TRelatorio& RLNFe = Relatorio;
  const TNFe& NFeImpressa;
  Rel::TCor CorFundoItem;
  int ReducaoLarguraPdf = 0;  // the layouts narrow their left-aligned data labels by it
  int TotalItens = 0;

  // The title "DANFE - Nota fiscal nº 000.000.123" and the note's keywords.
  void PreencheInfoPdf();

  // Previewed or printed as one job; nothing without notes.
  static void ImprimeNotas(TClasseDANFeRL Classe, TVEZuNFeDANFeRL& Componente,
                           const std::vector<const TNFe*>& Notas);
  // One PDF of the notes, in order; answers the file's full name.
  static std::string GravaPdfEmArquivo(TClasseDANFeRL Classe, TVEZuNFeDANFeRL& Componente,
                                       const std::vector<const TNFe*>& Notas,
                                       const std::string& Arquivo);
  static void GravaPdfEmFluxo(TClasseDANFeRL Classe, TVEZuNFeDANFeRL& Componente,
                              const std::vector<const TNFe*>& Notas, std::ostream& Saida);
};
