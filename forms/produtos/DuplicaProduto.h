#pragma once
// A copy of a product under a new code and description, made on the server
// in one step; the new code is checked against the company's code mask and
// may be completed with the next free code of a level.
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"

class TDuplicaProduto : public TForm {
  KV_CLASSE
public:
  // Mascara: the product code's picture; TamanhoVariavel: its last level has a variable size.
  TDuplicaProduto(TComponent* AOwner, const std::string& Mascara, bool TamanhoVariavel);

  TKvSharedConnection ShCProdutos;
  TKvClientDataSet cdsDuplicaProduto;
  TKvClientDataSet cdsProximoCodigoProduto;
  TKvClientDataSet cdsPaiProdutoCodigo;
  TKvEditChar* ECNovoCodigo;
  TSpeedButton* BtnListaNiveis;
  TKvDbLookupComboBox* DBLCBProduto;
  TKvEditChar* ECProduto;
  TKvEditChar* ECNovaDescricao;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  // The source product shown, the focus then on the new code.
  void DefineProduto(int Pk);
  // The checks made when the new code is left; false keeps the focus there.
  bool ConfereCodigo();
  void ListaNiveis();
  void Confirma();
  // The copy's key; 0 when nothing was duplicated.
  int NovoProduto() const { return FNovoProduto; }

private:
  std::string Codigo() const;
  void CompletaCodigo();
  bool CodigoExiste(const std::string& Codigo);
  void MostraProduto();
  std::string FMascara;
  bool FTamanhoVariavel;
  int FProdutoNaEntrada = 0;
  int FNovoProduto = 0;
};

// The new product's key, or 0 when cancelled or refused.
int AbreDuplicaProduto(TComponent* Dono, int Produto, const std::string& Mascara, bool TamanhoVariavel);
