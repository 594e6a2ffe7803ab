#pragma once
// The documents the distribution service brought to the company, issued in
// the range of the two date edits: new ones asked for, the recipient's
// manifestation, the full XML's download and the incoming invoice's import.
#include <functional>
#include <string>

#include "Lib/controls/CLibCustomEditDate.h"
#include "forms/comum/TelaGenerica.h"

class TConsultaDFe : public TTelaGenerica {
public:
  explicit TConsultaDFe(TComponent* Dono);

  TKvEditDate *EdEmissaoInicial, *EdEmissaoFinal;
  TEdit* EdChaveDFe;

  // The current row's buttons by its latest event and its incoming invoice.
  void HabilitaBotoes();
  // The list read again with the edits' range, on the same document (the first when it is gone).
  void Atualiza();
  // The operation run, then the list read again, whether it failed or not.
  void AtualizandoDepois(const std::function<void()>& Operacao);
  // The manifestation of that kind (3 to 6) of the current document, after the question.
  void Manifesta(int Tipo);
  void BaixaXML();
  void ImportaNF();

private:
  // The import form opened on the path, then the list read again.
  void Importa(const std::string& Caminho);
  int Documento();
  std::string FCaminhoXML;
};
