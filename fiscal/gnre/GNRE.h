#pragma once
// The guide sent to the GNRE portal. Its fields are named after the tags of
// layout 1.00; layout 2.00 writes the same fields under its own tags, plus
// the guide type, the control number and the values by type code ("valor"
// tipo: first digit 1 principal, 2 total, 3 fine, 4 interest, 5 monetary
// update; second digit the part).
#include <string>

#include "fiscal/core/ListaDona.h"
#include "fiscal/gnre/ConversaoGNRE.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"

struct TReferencia {
  int periodo = 0;  // negative: no reference group
  std::string mes;
  int ano = 0;
  int parcela = 0;
};

struct TCampoExtraCollectionItem {
  int codigo = 0;
  std::string tipo;
  std::string valor;
};

using TCampoExtraCollection = TListaDona<TCampoExtraCollectionItem>;

class TGNRE {
public:
  std::string c01_UfFavorecida;
  int c02_receita = 0;
  int c25_detalhamentoReceita = 0;
  int c26_produto = 0;
  int c27_tipoIdentificacaoEmitente = 0;  // 1 CNPJ, any other CPF
  std::string c03_idContribuinteEmitente;
  int c28_tipoDocOrigem = 0;
  std::string c04_docOrigem = "0";
  Currency c06_valorPrincipal;
  Currency c10_valorTotal;
  TDateTime c14_dataVencimento = 0;
  std::string c15_convenio;
  std::string c16_razaoSocialEmitente;
  std::string c17_inscricaoEstadualEmitente;
  std::string c18_enderecoEmitente;
  std::string c19_municipioEmitente;  // the last five digits of the IBGE code
  std::string c20_ufEnderecoEmitente;
  std::string c21_cepEmitente;
  std::string c22_telefoneEmitente;
  int c34_tipoIdentificacaoDestinatario = 0;  // 1 CNPJ, any other CPF
  std::string c35_idContribuinteDestinatario;
  std::string c36_inscricaoEstadualDestinatario;
  std::string c37_razaoSocialDestinatario;
  std::string c38_municipioDestinatario;
  TDateTime c33_dataPagamento = 0;
  TReferencia c05_referencia;
  TCampoExtraCollection c39_camposExtras;
  std::string c42_identificadorGuia;
  TipoGnre tipoGnre = TipoGnreSimples;
  Currency valorTipo12, valorTipo22, valorTipo31, valorTipo32, valorTipo41, valorTipo42,
      valorTipo51, valorTipo52;
  std::string numeroControle;
};
