#pragma once
// One NF-e event on an A4 portrait page: the note's identification with its
// barcode, the event and its registration, the justification or the
// correction with its conditions of use, emitter and recipient.
#include <memory>

#include "fiscal/nfe/impressao/DANFeEventoRL.h"

class TfrlDANFeEventoRLRetrato : public TfrlDANFeEventoRL {
public:
  TfrlDANFeEventoRLRetrato(TAparenciaDANFeRL& Componente, const TEventoImpresso& Evento);

  static std::unique_ptr<TfrlDANFeEventoRL> Cria(TAparenciaDANFeRL& Componente,
                                                 const TEventoImpresso& Evento);

  // Tags of the captions, the band headings and the data labels.
  static constexpr int TagRotulo = 10;
  static constexpr int TagTitulo = 30;
  static constexpr int TagDado = 70;

private:
  void MontaCabecalho();
  void MontaNFe();
  void MontaEvento();
  void MontaParte(const std::string& Banda, const std::string& Titulo, const std::string& Prefixo);
  void MontaTextos();

  void RLEventoBeforePrint();
  void Leiaute();
  void Dados();
  void PreencheParte(const std::string& Prefixo, const TTextosParte& Parte);
};
