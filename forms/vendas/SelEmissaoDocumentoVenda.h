#pragma once
// One dialog for printing the sales documents on their print forms, or
// sending them by e-mail: a range of documents (or the caller's list of
// keys), the print-form configuration of the document's kind and the copies
// go to the form-printing module. The kinds differ only by their row of
// TEmissaoDocumentoVenda.
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TDisposicao;

// A sales document kind as the dialog prints it.
struct TEmissaoDocumentoVenda {
  const char *Classe, *Caption;
  const char *RotuloInicial, *RotuloFinal, *RotuloConfiguracao;
  // The named lookup of the company's documents and the list's columns with their titles.
  const char *LookupDocumentos, *ColunasLista, *TitulosColunas;
  const char* Provedor;  // the range's, on DMImpressaoFormularios
  int Finalidade;        // Fk_FinalidadeFormulario of its configurations
  int TipoDocumento;     // the kind the layout editors take
  int (*ConfiguracaoEstacao)();  // the station's default; none: no default
  const char* Prefixo;           // of the title
  bool ComContato;               // the e-mail goes to the document's contact as well
  // The copy addresses of the document Pk, each followed by ";"; none: no copy.
  std::string (*EnderecosCopia)(int Pk, TClientDataSet& Linha);
  const char *BotaoImprime, *BotaoEmail, *BotaoSair;
  // A second purpose whose configurations the lookup also lists, and the
  // kind the layout editors take for them; 0: none.
  int FinalidadeAlternativa = 0;
  int TipoDocumentoAlternativo = 0;
  // Shown, and nothing mailed, when a document of the range (its list's
  // PKENTIDADE) is not the first document's entity's; none: no check.
  const char* MensagemEntidadesDiferentes = nullptr;
  // The range also by emission dates and by the kind of payment of a
  // title ("Emissão Inicial", "Emissão Final", "Tipo de Pagamento"), its
  // boxes opening on the first and the last document.
  bool ComEmissaoETipoPagamento = false;
};

// The purposes of a print-form configuration box and the kinds the layout
// editors take for them.
struct TFinalidadesFormulario {
  int Finalidade = 0, TipoDocumento = 0;
  int FinalidadeAlternativa = 0, TipoDocumentoAlternativo = 0;  // 0: none
};
struct TConfiguracaoFormulario {
  TKvDbLookupComboBox* Caixa = nullptr;  // DbLCBConfiguracao
  TEdit* Descricao = nullptr;            // ECDescricaoConfiguracao
  TKvCheckBox* Grafico = nullptr;        // CBFormularioGrafico, read only
};
// A row with the configuration box of the purposes, its description, the
// "Formulário Gráfico" check of the one chosen and the button that opens
// the graphic or text layout editor of its kind on it.
TConfiguracaoFormulario CriaConfiguracaoFormulario(TForm& Form, TDisposicao& D, const char* Rotulo,
                                                   const TFinalidadesFormulario& Finalidades);

extern const TEmissaoDocumentoVenda EmissaoPedidoVenda, EmissaoOrcamento, EmissaoComprovanteDevolucao;

// The addresses of type 1 of the sellers that take part in the order, and
// of one seller (none for 0), each followed by ";".
std::string EmailsVendedores(int PkPedido);
std::string EmailsVendedor(int PkVendedor);

class TSelEmissaoDocumentoVenda : public TForm {
  KV_CLASSE
public:
  TSelEmissaoDocumentoVenda(TComponent* AOwner, const TEmissaoDocumentoVenda& Tipo, int Pk, const std::string& Lista,
                            bool FechaAposImprimir);

  TKvSharedConnection ShCEmissao;
  TKvClientDataSet cdsSelecionados;
  TKvDbLookupComboBox *DbLCBCodigoInicial, *DbLCBCodigoFinal, *DbLCBConfiguracao;
  TEdit *ECDocumentoInicial, *ECDocumentoFinal, *ECDescricaoConfiguracao;
  TKvCheckBox *CBFormularioGrafico, *CBEmiteSequencia;
  TButton *BtnImprime, *BtnEMail, *BtnSair;
  // Only with ComEmissaoETipoPagamento; otherwise null.
  TKvEditDate *EDEmissaoInicial = nullptr, *EDEmissaoFinal = nullptr;
  TKvDbLookupComboBox* DbLCBTipoPagamento = nullptr;

  const TEmissaoDocumentoVenda& Tipo() const { return FTipo; }
  // "&Imprime" (PorEmail false) and "&e-mail".
  void Imprime(bool PorEmail);
  // The keys printed: the caller's list, else the range's documents in number order.
  std::vector<std::string> Chaves();
  std::string Titulo();
  // The module's call for the addresses.
  void EmailsDestinatario(std::string& Destinatarios, std::string& Copias);
  // Print directly: the configuration read again, the station's chosen when
  // it has one, then printed without showing.
  void ImprimeDireto();

private:
  TKvDbLookupComboBox* CaixaDocumento(const char* Nome, const char* Rotulo, TEdit*& Cliente, TDisposicao& D);
  void CriaConfiguracao(TDisposicao& D);
  void Mostra();
  // The caller's document as the first and the last of the range.
  void PreSeleciona();
  std::string TextoNumero(TKvDbLookupComboBox& Caixa);
  // Whether every document of the last range read is the first document's entity's.
  bool MesmaEntidade();
  const TEmissaoDocumentoVenda& FTipo;
  std::unique_ptr<TCodigoDigitado> FInicial, FFinal;
  int FPk;
  std::string FLista;
  bool FFechaAposImprimir;
  std::vector<int> FEntidades;  // of the last range read, when its list has them
};

// Each a subclass of the kind's row, for the rights and the screens' trees.
class TSelEmissaoPedidoVenda : public TSelEmissaoDocumentoVenda {
  KV_CLASSE
public:
  TSelEmissaoPedidoVenda(TComponent* AOwner, int Pk, const std::string& Lista, bool FechaAposImprimir)
      : TSelEmissaoDocumentoVenda(AOwner, EmissaoPedidoVenda, Pk, Lista, FechaAposImprimir) {}
};
class TSelEmissaoOrcamento : public TSelEmissaoDocumentoVenda {
  KV_CLASSE
public:
  TSelEmissaoOrcamento(TComponent* AOwner, int Pk, const std::string& Lista, bool FechaAposImprimir)
      : TSelEmissaoDocumentoVenda(AOwner, EmissaoOrcamento, Pk, Lista, FechaAposImprimir) {}
};
class TSelEmissaoComprovanteDevolucao : public TSelEmissaoDocumentoVenda {
  KV_CLASSE
public:
  TSelEmissaoComprovanteDevolucao(TComponent* AOwner, int Pk, const std::string& Lista, bool FechaAposImprimir)
      : TSelEmissaoDocumentoVenda(AOwner, EmissaoComprovanteDevolucao, Pk, Lista, FechaAposImprimir) {}
};

// Lista: keys separated by ";" (empty: the range the user types).
void AbreSelEmissaoPedidoVenda(TComponent* Dono, int Pk, const std::string& Lista, bool FechaAposImprimir,
                               bool ImprimeDireto);
void AbreSelEmissaoOrcamento(TComponent* Dono, int Pk, const std::string& Lista, bool FechaAposImprimir);
void AbreSelEmissaoComprovanteDevolucao(TComponent* Dono, int Pk, const std::string& Lista, bool FechaAposImprimir);
