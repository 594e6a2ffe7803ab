#pragma once
// The DANFE NFC-e: the consumer's receipt on roll paper 80 or 58 mm wide
// (the printer's BobinaNFCe): the emitter, the items (none in the summarised
// receipt), the totals and payments, the key and where to consult it, the
// consumer, the number with the protocol or the contingency notice, the QR
// code and the approximate taxes.
#include <memory>
#include <string>
#include <vector>

#include "fiscal/nfe/impressao/DANFeRL.h"

class TfrlDANFeRLNFCe : public TfrlDANFeRL {
public:
  TfrlDANFeRLNFCe(TAparenciaDANFeRL& Componente, const TNFe& NFe, bool Resumido);

  static std::unique_ptr<TfrlDANFeRL> Cria(TAparenciaDANFeRL& Componente, const TNFe& NFe);
  static std::unique_ptr<TfrlDANFeRL> CriaResumido(TAparenciaDANFeRL& Componente, const TNFe& NFe);

private:
  double FLargura;  // between the margins, in report units
  double FPontos;   // the size of the body's text
  int FItem = 0;    // the item printing, from 0

  void MontaEmitente();
  void MontaItens();
  void MontaTotais();
  void MontaPagamentos();
  void MontaConsulta();
  void MontaConsumidor();
  void MontaIdentificacao();
  void MontaQrCode();
  void MontaTributos();
  // A row per line, its description on the left and its value on the right.
  struct TLinhaValor {
    std::string Descricao, Valor;
  };
  void MontaLinhas(const std::string& Nome, const std::vector<TLinhaValor>& Linhas, bool Separador);

  void PreencheEmitente();
  void PreencheItem();
  void PreencheConsumidor();
  void PreencheIdentificacao();
};
