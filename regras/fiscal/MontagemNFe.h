#pragma once
// The NF-e of an outgoing invoice, built from the rows the operations form
// read: the company, the current invoice row with its items (and their lot
// movements), installments, addresses, e-mail addresses and referenced
// documents, the open contingency period and the reform's rates by year. It
// only copies and chooses codes: the values were computed when the invoice
// was saved.
#include <cstdint>
#include <memory>
#include <string>

class NotaFiscal;
class TClientDataSet;
class TComponenteNFe;
struct TCamposReformaNFe;

inline constexpr const char* MensagemTamanhoMensagensNFe = "Tamanho máximo das mensagns da Nota Fiscal atingido.";

// The installation's party technically responsible for the program.
struct TResponsavelTecnicoNFe {
  std::string CNPJ, Contato, Email, Fone;
};

struct TFontesNFe {
  TClientDataSet& Empresa;
  TClientDataSet& Notas;
  TClientDataSet& ItensNF;
  TClientDataSet& MovtoLoteProduto;
  TClientDataSet& Parcelas;
  TClientDataSet& Enderecos;
  TClientDataSet& EmailsNFe;
  TClientDataSet& NFReferenciadas;
  TClientDataSet& ContingenciaNFe;
  TClientDataSet& AliquotasReforma;  // ANO, TRIBUTO, CLASSEIS, ALIQUOTA
  std::string VersaoSistema;  // verProc
  TResponsavelTecnicoNFe ResponsavelTecnico;
  int64_t MomentoEmissao = 0;  // the instant of issue, seconds since 1970-01-01 UTC
};

class TMontagemNFe {
public:
  TMontagemNFe(TComponenteNFe& Componente, const TFontesNFe& Fontes) : FComponente(Componente), F(Fontes) {}

  // Adds a note for the current invoice row and fills it step by step; a
  // step's exception ends the build, and so does a note that breaks the
  // authority's rules (ExigeRegrasNFe, with the rates of the note's year on
  // a note of the reform's layout). Answers the note.
  NotaFiscal& PreencheNFe();

  // The reform's groups (gCompraGov, IBSCBS and IS of each item, their
  // totals and vNFTot) are filled on a note of package PL_010, except for a
  // company of the Simples Nacional before its start date.
  void PreencheIdentificacaoNFe(NotaFiscal& Nota);
  // dhEmi: the moment of issue on the clock of the company's state (the
  // time-zone database's, not the computer's), with that clock's offset;
  // an invoice dated before the state's day is issued at the start of its
  // own day. dhSaiEnt: DataSaida at HoraSaida with the state's offset then;
  // without an hour, on the day of issue, the moment of issue.
  void PreencheMomentosNFe(NotaFiscal& Nota);
  void PreencheDocumentosReferenciados(NotaFiscal& Nota);
  void PreencheEmitenteNFe(NotaFiscal& Nota);
  void PreencheDestinatarioNFe(NotaFiscal& Nota);
  void PreencheAutorizadosXML(NotaFiscal& Nota);
  void PreencheItensNFe(NotaFiscal& Nota);
  void PreencheTotaisNFe(NotaFiscal& Nota);
  void PreencheTransporteNFe(NotaFiscal& Nota);
  void PreencheFaturaNFe(NotaFiscal& Nota);
  void PreencheDuplicatasNFe(NotaFiscal& Nota);
  // One payment (detPag) per means and term of the installments, in their
  // order: the means of each installment's payment kind (or its title's),
  // cash when due on
  // the issue day or before, "99" described by the kind's name; each with
  // its installments' sum, the largest taking the difference to the note's
  // total (an advance, a title of other charges) so that they add up to vNF.
  void PreenchePagamentosNFe(NotaFiscal& Nota);
  // Raises MensagemTamanhoMensagensNFe above 5000 characters of infCpl.
  void PreencheInformacoesAdicionais(NotaFiscal& Nota);
  void PreencheObservacoesPedido(NotaFiscal& Nota);
  void PreencheResponsavelTecnico(NotaFiscal& Nota);
  void PreencheExportacaoNFe(NotaFiscal& Nota);

private:
  void PreencheProduto(NotaFiscal& Nota);
  void PreencheDeclaracaoImportacao(NotaFiscal& Nota);
  void PreencheDetalheExportacao(NotaFiscal& Nota);
  void PreencheImpostos(NotaFiscal& Nota);
  void PreencheIcms(NotaFiscal& Nota);
  void PreencheIpi(NotaFiscal& Nota);
  void PreencheIi(NotaFiscal& Nota);
  void PreenchePisCofins(NotaFiscal& Nota);
  void PreencheIssqn(NotaFiscal& Nota);
  void PreencheIcmsUFDestino(NotaFiscal& Nota);
  void PreencheIBSCBS(NotaFiscal& Nota);
  void PreencheIS(NotaFiscal& Nota);
  void PreencheTotaisReforma(NotaFiscal& Nota);
  void PreencheLotes(NotaFiscal& Nota);
  bool EstrangeiroNaNota() const;
  bool Entrada() const;

  TComponenteNFe& FComponente;
  TFontesNFe F;
  // The note carries interstate destination ICMS; cleared for every note.
  bool FIcmsInterestadual = false;
  // The note carries the reform's groups; their item columns are found once a note.
  bool FReforma = false;
  std::shared_ptr<const TCamposReformaNFe> FCamposReforma;
};
