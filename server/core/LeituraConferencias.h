#pragma once
// The checks of the requests (rights, companies, the supervisor's flag)
// read in one read-only transaction of the session's connection, begun at
// the first and kept open until the session idles: while a TLeituraConferencias lives, the
// connection's statements without a transaction of their own run in it,
// unless the connection's default transaction is already active (a
// client's, which they go on seeing).
class TKvDataBase;
class TKvTransaction;

// Configures Leitura as a read-only, read-committed transaction of Banco
// that no dataset's closing ends: a session's, kept open across its
// requests until it idles (each statement sees the latest commits).
void PreparaTransacaoLeitura(TKvDataBase& Banco, TKvTransaction& Leitura);

class TLeituraConferencias {
public:
  TLeituraConferencias(TKvDataBase& Banco, TKvTransaction& Leitura);
  ~TLeituraConferencias();
  TLeituraConferencias(const TLeituraConferencias&) = delete;
  TLeituraConferencias& operator=(const TLeituraConferencias&) = delete;

private:
  TKvDataBase& FBanco;
  TKvTransaction* FAnterior;
};
