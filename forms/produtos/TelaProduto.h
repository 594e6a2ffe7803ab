#pragma once
// What every product registration screen keeps while open: the code mask,
// the code's datasets and level list, the reference and item values as the
// user found them, the grid items with their composition, and the values of
// a product prefilled from an invoice item. The shared product rules
// (CadProdutosRegras.h) work on it.
#include <map>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"

class TSpeedButton;

class TTelaProduto : public TTelaGenerica {
public:
  // The grid items are the "GradeProduto" detail's dataset when the
  // definition has one, else the product's nested items.
  TTelaProduto(TComponent* Dono, const DefinicaoTela& Definicao);

  // What opening reads after the data: the store's settings again and the
  // code mask, made the code's picture.
  void Prepara(bool RetornaGradeProduto);

  // The code mask: its picture, its levels, and whether its last level may be shorter.
  std::string Mascara;
  int NiveisMascara = 0;
  bool TamanhoVariavel = false;
  bool RetornaGrade = false;
  // The reference as it was on entering its field, and whether another
  // product's reference was accepted (an altered product's counts as accepted).
  std::string ReferenciaEntrada;
  bool ReferenciaAceita = false;
  // The description as it was on entering its field.
  std::string DescricaoEntrada;
  // The code, descriptions and reference as the grid items last received
  // them, by field; read when editing starts.
  std::map<std::string, std::string> ValoresItens;
  TSpeedButton* BtnListaNiveis = nullptr;
  // The NCM as it was on entering its field.
  int ClassificacaoEntrada = 0;
  // "Calcula o Dígito do Código de Barras" of the product's barcode, and the
  // CEST search beside the CEST field; both usable only while editing.
  TSpeedButton* BtnDigitoCodigoBarra = nullptr;
  TSpeedButton* BtnBuscaCEST = nullptr;
  // A button beside the field's control (or the control), disabled; what
  // follows on the row moves over for it.
  TSpeedButton* BotaoAoLado(const char* Campo, const char* Nome, const char* Caption, const char* Hint);
  TSpeedButton* BotaoAoLado(TWinControl& Controle, const char* Nome, const char* Caption, const char* Hint);
  // The check-digit button beside the barcode field, for the type field's type.
  TSpeedButton* BotaoDigito(const char* Nome, const char* Barras, const char* Tipo);

private:
  TKvClientDataSet FItensAninhados;

public:
  TKvClientDataSet& cdsGradeProduto;
  // The current item's composition rows.
  TKvClientDataSet cdsComposicaoGradeProduto;
  // The attribute links of the grid compositions, applied in the save's
  // transaction before its commit; open while editing.
  TKvClientDataSet cdsComposicaoGradeProdutoAux;
  TKvClientDataSet cdsProximoCodigoProduto;
  TKvClientDataSet cdsPaiProdutoCodigo;
  TKvClientDataSet cdsConfigCodigoBarra;

  // A new product prefilled from an invoice item or a barcode.
  struct TItemProduto {
    std::string CodigoFornecedor, Descricao, CodigoBarras, NCM, CEST;
    int Unidade = 0, Origem = 0, SituacaoIcms = 0, Fornecedor = 0;
    double Custo = 0;
  };
  TItemProduto ItemPreenchido;
  // Opened for an invoice item: prefilled on showing, closed by its save
  // with the saved grid item's key.
  bool Preenchido = false;
  int ItemGravado = 0;
};
